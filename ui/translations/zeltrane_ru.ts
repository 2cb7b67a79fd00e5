<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>Не удалось открыть «%1» для чтения.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Перезаписать файл «%1»?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>Не удалось открыть «%1» для записи.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Нет доступа к потокам файла.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>Не удалось обработать «%1».</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>Не удалось удалить «%1».</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>Пароль не подходит к «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>«%1» повреждён или неполон.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Этот пароль одинаково читается в обе стороны, поэтому файлы остались бы незашифрованными. Выберите другой пароль.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>Это сам входной файл</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Файл изменился во время чтения</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>Это символьная ссылка; её цель сохранена</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>У файла есть другие имена</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>О программе Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Авторы: разработчики Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Справка: нажмите F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Распространяется на условиях GNU GPL версии 3 или более поздней</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Файлы для шифрования/расшифровки:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>Что «Выполнить» зашифрует или расшифрует; Delete убирает выбранные файлы</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Повторите пароль:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Выбрать файлы для добавления в список</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>&amp;Добавить файлы…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Убрать выбранные файлы из списка</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Убрать файл</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Выполнить</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Закрыть Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Спрашивать перед заменой существующего выходного файла</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Спрашивать перед &amp;перезаписью файла</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Удалять каждый исходный файл, как только результат полностью записан</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Автоматически удалять исходные файлы</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>&amp;Стойкое шифрование (для открытия нужен Zeltrane 2)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Добавьте файлы в список</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>Пароль должен занимать не менее 6 байт</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>&amp;О программе Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Зашифровать или расшифровать каждый файл из списка</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Справка Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; шифрует и расшифровывает файлы с помощью пароля.&lt;/p&gt;&lt;p&gt;Добавьте файлы кнопкой &lt;i&gt;Добавить файлы…&lt;/i&gt; или перетащите их в окно, введите пароль в оба поля и нажмите &lt;i&gt;Выполнить&lt;/i&gt;. Кнопка «Выполнить» доступна, когда в списке есть файл, а в обоих полях один и тот же пароль длиной не менее шести байт в UTF-8: обычная латинская буква ASCII или цифра занимает один байт, большинство букв с диакритикой (например, é) и буквы кириллицы — два, € — три, эмодзи — четыре.&lt;/p&gt;&lt;p&gt;Файл, имя которого оканчивается на &lt;b&gt;.zlt&lt;/b&gt;, расшифровывается в файл с тем же именем без .zlt; любой другой файл зашифровывается в файл с именем, к которому добавлено .zlt. Исходный файл остаётся как был, если не выбрано иное. Обработанные файлы исчезают из списка; файлы, обработать которые не удалось, остаются для новой попытки.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Спрашивать перед перезаписью файла&lt;/i&gt;: спрашивает перед заменой существующего выходного файла (сначала включено).&lt;br&gt;&lt;i&gt;Автоматически удалять исходные файлы&lt;/i&gt;: удаляет каждый исходный файл, как только результат записан и надёжно сохранён на диске (сначала выключено).&lt;br&gt;&lt;i&gt;Стойкое шифрование (для открытия нужен Zeltrane 2)&lt;/i&gt;: шифрует в стойком формате (сначала выключено). Расшифровка всегда следует формату файла.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Два формата.&lt;/b&gt; Классический формат защищает от случайного взгляда, и его открывают старые версии и другие программы; он не защищает от того, кто твёрдо решил прочитать файл, а неверный пароль даёт другие байты, а не ошибку (тот же пароль возвращает файл, как и этот пароль, записанный задом наперёд). Пароль, который одинаково читается в обе стороны, оставил бы файлы незашифрованными, поэтому классическое шифрование его не принимает. Стойкий формат защищает файл: без пароля его нельзя прочитать, а о неверном пароле или повреждённом файле сообщается, ничего не записывается, исходный файл сохраняется. Файлы в стойком формате открывают только Zeltrane 2 и более поздние версии.&lt;/p&gt;&lt;p&gt;Enter в поле пароля или в списке закрывает программу, как и Escape.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Из файлового менеджера.&lt;/b&gt; Щёлкните файлы правой кнопкой мыши и выберите &lt;i&gt;Зашифровать в Zeltrane&lt;/i&gt; (файлы, имя которых не оканчивается на .zlt) или &lt;i&gt;Расшифровать в Zeltrane&lt;/i&gt; (файлы .zlt): Zeltrane откроется с этими файлами в списке и курсором в поле пароля. Эти пункты есть в контекстном меню Dolphin, Nemo, PCManFM-Qt и «Файлов» GNOME (с пакетом zeltrane-nautilus), а в Thunar — в меню &lt;i&gt;Отправить&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Остановить обработку после этого блока</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Файл %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 – %2 %</source>
        <translation>%1 – %2 %</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>weak</source>
        <translation>слабый</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>надёжный</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Надёжность пароля: %1</translation>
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
        <translation>Отменено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>готово %1 из %n файла</numerusform>
            <numerusform>готово %1 из %n файлов</numerusform>
            <numerusform>готово %1 из %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>Не обработан %n файл</numerusform>
            <numerusform>Не обработано %n файла</numerusform>
            <numerusform>Не обработано %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>не обработан %n</numerusform>
            <numerusform>не обработано %n</numerusform>
            <numerusform>не обработано %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>Не заменён %n файл</numerusform>
            <numerusform>Не заменено %n файла</numerusform>
            <numerusform>Не заменено %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>не заменён %n</numerusform>
            <numerusform>не заменено %n</numerusform>
            <numerusform>не заменено %n</numerusform>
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
            <numerusform>Зашифрован %n файл</numerusform>
            <numerusform>Зашифровано %n файла</numerusform>
            <numerusform>Зашифровано %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>расшифрован %n</numerusform>
            <numerusform>расшифровано %n</numerusform>
            <numerusform>расшифровано %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>Расшифрован %n файл</numerusform>
            <numerusform>Расшифровано %n файла</numerusform>
            <numerusform>Расшифровано %n файлов</numerusform>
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
        <translation>Использование: zeltrane [параметры] [файл...]
Шифрует и расшифровывает файлы паролем.

Параметры:
  -h, --help     Показывает справку по параметрам командной строки.
  -v, --version  Показывает сведения о версии.

Аргументы:
  file           Файлы для списка, как если бы их перетащили в окно.

Настройки Qt берутся из его переменных окружения (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), а не из параметров.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>неизвестный параметр «%1» (%2 --help перечисляет параметры)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>пустое имя файла не указывает ни на какой файл</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>не удаётся сделать «%1» полным путём: текущий каталог неизвестен</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>дисплею Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>дисплею X11 (DISPLAY не задан)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>дисплею X11 «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1, ни к %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane не может подключиться к %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane — графическая программа, ей нужен графический сеанс (не заданы ни DISPLAY, ни WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Осталась %n секунда</numerusform>
            <numerusform>Осталось %n секунды</numerusform>
            <numerusform>Осталось %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Осталась примерно %n минута</numerusform>
            <numerusform>Осталось примерно %n минуты</numerusform>
            <numerusform>Осталось примерно %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Остался примерно %n час</numerusform>
            <numerusform>Осталось примерно %n часа</numerusform>
            <numerusform>Осталось примерно %n часов</numerusform>
        </translation>
    </message>
</context>
</TS>
