<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Неправильний пароль.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>Не вдалося відкрити «%1» для читання.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Перезаписати файл «%1»?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>Не вдалося відкрити «%1» для запису.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Немає доступу до потоків файла.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>Не вдалося обробити «%1».</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>Не вдалося вилучити «%1».</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>Пароль не відкриває «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>«%1» пошкоджений або неповний.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Цей пароль однаково читається в обидва боки, тож файли лишилися б незашифрованими. Виберіть інший пароль.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>Це сам вхідний файл</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Файл змінився під час читання</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>Це символічне посилання; його ціль збережено</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>Файл має інші назви</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Про Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Автори: розробники Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Довідка: натисніть F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Поширюється за умовами GNU GPL версії 3 або новішої</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>ЖОДНИХ ГАРАНТІЙ у межах, дозволених законом.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Файли для шифрування/розшифрування:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>Що «Виконати» зашифрує чи розшифрує; Delete прибирає вибрані файли</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Введіть пароль:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Повторіть пароль:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Вибрати файли, щоб додати до списку</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>&amp;Додати файли…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Прибрати вибрані файли зі списку</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Прибрати файл</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Виконати</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Закрити Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Питати перед заміною наявного вихідного файла</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Питати перед пере&amp;записом файла</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Вилучати кожен вихідний файл, щойно результат повністю записано</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Автоматично вилучати вихідні файли</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>&amp;Стійке шифрування (для відкриття потрібен Zeltrane 2)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Додайте файли до списку</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>Пароль має займати щонайменше 6 байтів</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Згорнути</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>П&amp;ро Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистити список</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Сховати пароль</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Зашифрувати чи розшифрувати кожен файл зі списку</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Довідка Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; шифрує і розшифровує файли за допомогою пароля.&lt;/p&gt;&lt;p&gt;Додайте файли кнопкою &lt;i&gt;Додати файли…&lt;/i&gt; або перетягніть їх у вікно, введіть пароль в обидва поля і натисніть &lt;i&gt;Виконати&lt;/i&gt;. Кнопка «Виконати» доступна, коли у списку є файл, а в обох полях той самий пароль завдовжки щонайменше шість байтів у UTF-8: звичайна латинська літера ASCII або цифра займає один байт, більшість літер з діакритикою (наприклад, é) і літери кирилиці — два, € — три, емодзі — чотири.&lt;/p&gt;&lt;p&gt;Файл, назва якого закінчується на &lt;b&gt;.zlt&lt;/b&gt;, розшифровується у файл з тією самою назвою без .zlt; будь-який інший файл зашифровується у файл з назвою, до якої додано .zlt. Вихідний файл лишається як був, якщо не вибрано інше. Оброблені файли зникають зі списку; файли, які не вдалося обробити, лишаються для нової спроби.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Питати перед перезаписом файла&lt;/i&gt;: питає перед заміною наявного вихідного файла (спочатку увімкнено).&lt;br&gt;&lt;i&gt;Автоматично вилучати вихідні файли&lt;/i&gt;: вилучає кожен вихідний файл, щойно результат записано й надійно збережено на диску (спочатку вимкнено).&lt;br&gt;&lt;i&gt;Стійке шифрування (для відкриття потрібен Zeltrane 2)&lt;/i&gt;: шифрує у стійкому форматі (спочатку вимкнено). Розшифрування завжди йде за форматом файла.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Два формати.&lt;/b&gt; Класичний формат захищає від випадкового погляду, і його відкривають старі версії та інші програми; він не захищає від того, хто твердо вирішив прочитати файл, а неправильний пароль дає інші байти, а не помилку (той самий пароль повертає файл, як і цей пароль, записаний задом наперед). Пароль, що однаково читається в обидва боки, лишив би файли незашифрованими, тому класичне шифрування його не приймає. Стійкий формат захищає файл: без пароля його не прочитати, а про неправильний пароль чи пошкоджений файл повідомляється, нічого не записується, вихідний файл зберігається. Файли у стійкому форматі відкривають лише Zeltrane 2 і новіші.&lt;/p&gt;&lt;p&gt;Enter у полі пароля чи у списку закриває програму, як і Escape.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;З файлового менеджера.&lt;/b&gt; Клацніть файли правою кнопкою миші й виберіть &lt;i&gt;Зашифрувати в Zeltrane&lt;/i&gt; (файли, назва яких не закінчується на .zlt) або &lt;i&gt;Розшифрувати в Zeltrane&lt;/i&gt; (файли .zlt): Zeltrane відкриється з цими файлами у списку й курсором у полі пароля. Ці пункти є в контекстному меню Dolphin, Nemo, PCManFM-Qt і «Файлів» GNOME (з пакунком zeltrane-nautilus), а в Thunar — у меню &lt;i&gt;Надіслати до&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Шифрування</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Розшифрування</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Лишилося часу</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Зупинити обробку після цього блоку</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Скасування…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Файл %1 з %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 – %2 %</source>
        <translation>%1 – %2%</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>weak</source>
        <translation>слабкий</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>середній</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>надійний</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Надійність пароля: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RunEnd</name>
    <message>
        <source>Cancelled: %1</source>
        <translation>Скасовано: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>готово %1 з %n файла</numerusform>
            <numerusform>готово %1 з %n файлів</numerusform>
            <numerusform>готово %1 з %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>Не оброблено %n файл</numerusform>
            <numerusform>Не оброблено %n файли</numerusform>
            <numerusform>Не оброблено %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>не оброблено %n</numerusform>
            <numerusform>не оброблено %n</numerusform>
            <numerusform>не оброблено %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>Не замінено %n файл</numerusform>
            <numerusform>Не замінено %n файли</numerusform>
            <numerusform>Не замінено %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>не замінено %n</numerusform>
            <numerusform>не замінено %n</numerusform>
            <numerusform>не замінено %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files encrypted</source>
        <translation>
            <numerusform>Зашифровано %n файл</numerusform>
            <numerusform>Зашифровано %n файли</numerusform>
            <numerusform>Зашифровано %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>розшифровано %n</numerusform>
            <numerusform>розшифровано %n</numerusform>
            <numerusform>розшифровано %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>Розшифровано %n файл</numerusform>
            <numerusform>Розшифровано %n файли</numerusform>
            <numerusform>Розшифровано %n файлів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartMessages</name>
    <message>
        <source>Usage: zeltrane [options] [file...]
Encrypts and decrypts files with a password.

Options:
  -h, --help     Displays help on commandline options.
  -v, --version  Displays version information.

Arguments:
  file           Files to put in the list, as if dropped on the window.

Qt&apos;s settings come from its environment variables (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), not from options.
</source>
        <translation>Використання: zeltrane [параметри] [файл...]
Шифрує й розшифровує файли паролем.

Параметри:
  -h, --help     Показує довідку щодо параметрів командного рядка.
  -v, --version  Показує відомості про версію.

Аргументи:
  file           Файли для списку, наче їх перетягнули у вікно.

Налаштування Qt беруться з його змінних середовища (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), а не з параметрів.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>невідомий параметр «%1» (%2 --help перелічує параметри)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не приймає значення</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>порожня назва файла не вказує на жоден файл</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>не вдається зробити «%1» повним шляхом: поточна тека невідома</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>дисплея Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>дисплея X11 (DISPLAY не задано)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>дисплея X11 «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1, ні до %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane не може під&apos;єднатися до %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane — графічна програма, їй потрібен графічний сеанс (не задано ні DISPLAY, ні WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Лишилася %n секунда</numerusform>
            <numerusform>Лишилося %n секунди</numerusform>
            <numerusform>Лишилося %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Лишилася приблизно %n хвилина</numerusform>
            <numerusform>Лишилося приблизно %n хвилини</numerusform>
            <numerusform>Лишилося приблизно %n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Лишилася приблизно %n година</numerusform>
            <numerusform>Лишилося приблизно %n години</numerusform>
            <numerusform>Лишилося приблизно %n годин</numerusform>
        </translation>
    </message>
</context>
</TS>
