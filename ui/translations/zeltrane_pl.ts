<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>Nie można otworzyć „%1” do odczytu.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Zastąpić plik „%1”?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>Nie można otworzyć „%1” do zapisu.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Brak dostępu do strumieni pliku.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>Nie można przetworzyć „%1”.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>Nie można usunąć „%1”.</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>Hasło nie otwiera „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>„%1” jest uszkodzony lub niekompletny.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>To hasło czytane wspak brzmi tak samo, więc pozostawiłoby pliki niezaszyfrowane. Proszę wybrać inne hasło.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>To jest sam plik wejściowy</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Plik zmienił się podczas odczytu</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>To dowiązanie symboliczne; jego cel został zachowany</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>Plik ma inne nazwy</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>O programie Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Napisany przez twórców programu Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Pomoc: proszę nacisnąć F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Na licencji GNU GPL w wersji 3 lub nowszej</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Brak JAKIEJKOLWIEK GWARANCJI, w zakresie dozwolonym przez prawo.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Pliki do zaszyfrowania/odszyfrowania:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Używane hasło:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>To, co „Wykonaj” zaszyfruje lub odszyfruje; Delete usuwa zaznaczone pliki</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Proszę wpisać hasło poniżej:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Proszę potwierdzić hasło poniżej:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Wybiera pliki do dodania do listy</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>&amp;Dodaj pliki…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Usuwa zaznaczone pliki z listy</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Usuń plik</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Wykonaj</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Zamyka program Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Pyta przed zastąpieniem istniejącego pliku wyjściowego</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Pytaj przed &amp;zastąpieniem pliku</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Usuwa każdy plik źródłowy, gdy jego wynik zostanie w całości zapisany</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Automatycznie usuwaj pliki źródłowe</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>Używaj &amp;silnego szyfrowania (do otwarcia potrzebny Zeltrane 2)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Proszę dodać pliki do listy</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Hasła się różnią</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>Hasło musi mieć co najmniej 6 bajtów</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>&amp;O programie Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Szyfruje lub odszyfrowuje każdy plik z listy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Pomoc programu Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; szyfruje i odszyfrowuje pliki hasłem.&lt;/p&gt;&lt;p&gt;Pliki dodaje się przyciskiem &lt;i&gt;Dodaj pliki…&lt;/i&gt; lub przeciągając je na okno; następnie należy wpisać hasło w obu polach i nacisnąć &lt;i&gt;Wykonaj&lt;/i&gt;. Przycisk „Wykonaj” jest dostępny, gdy lista zawiera plik, a oba pola zawierają to samo hasło o długości co najmniej sześciu bajtów w UTF-8: zwykła litera ASCII lub cyfra liczy się jako jeden, większość liter ze znakami diakrytycznymi (np. é, ą, ł) jako dwa, € jako trzy, a emoji jako cztery.&lt;/p&gt;&lt;p&gt;Plik, którego nazwa kończy się na &lt;b&gt;.zlt&lt;/b&gt;, jest odszyfrowywany do tej samej nazwy bez .zlt; każdy inny plik jest szyfrowany do swojej nazwy z dodanym .zlt. Plik oryginalny pozostaje bez zmian, chyba że wybrano inaczej. Przetworzone pliki znikają z listy; te, których nie udało się przetworzyć, pozostają na kolejną próbę.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Pytaj przed zastąpieniem pliku&lt;/i&gt;: pyta przed zastąpieniem istniejącego pliku wyjściowego (początkowo włączone).&lt;br&gt;&lt;i&gt;Automatycznie usuwaj pliki źródłowe&lt;/i&gt;: usuwa każde źródło, gdy jego wynik zostanie zapisany i bezpiecznie trafi na dysk (początkowo wyłączone).&lt;br&gt;&lt;i&gt;Używaj silnego szyfrowania (do otwarcia potrzebny Zeltrane 2)&lt;/i&gt;: szyfruje w silnym formacie (początkowo wyłączone). Odszyfrowywanie zawsze dopasowuje się do formatu pliku.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dwa formaty.&lt;/b&gt; Format klasyczny chroni przed przypadkowym czytelnikiem i to go otwierają starsze wersje i inne programy; nie chroni przed kimś zdeterminowanym, by przeczytać plik, a błędne hasło daje inne bajty, a nie błąd (to samo hasło przywraca plik, podobnie jak to hasło zapisane wspak). Hasło czytane wspak tak samo pozostawiłoby pliki niezaszyfrowane, dlatego szyfrowanie klasyczne je odrzuca. Format silny chroni plik: bez hasła nie da się go odczytać, a błędne hasło lub uszkodzony plik zostaje zgłoszony, bez zapisywania czegokolwiek i z zachowaniem źródła. Pliki w formacie silnym otwiera tylko Zeltrane 2 i nowsze.&lt;/p&gt;&lt;p&gt;Enter w polu hasła lub na liście zamyka program, podobnie jak Escape.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Z menedżera plików.&lt;/b&gt; Należy kliknąć pliki prawym przyciskiem myszy i wybrać &lt;i&gt;Zaszyfruj programem Zeltrane&lt;/i&gt; (pliki niekończące się na .zlt) lub &lt;i&gt;Odszyfruj programem Zeltrane&lt;/i&gt; (pliki .zlt): Zeltrane uruchamia się z tymi plikami na liście i kursorem w polu hasła. Pozycje znajdują się w menu kontekstowym Dolphina, Nemo, PCManFM-Qt i Plików GNOME (z pakietem zeltrane-nautilus) oraz w &lt;i&gt;Wyślij do&lt;/i&gt; w Thunarze.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Odszyfrowywanie</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Zatrzymuje przetwarzanie po tym bloku</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Anulowanie…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Plik %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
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
        <translation>słabe</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>średnie</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>silne</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Siła hasła: %1</translation>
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
        <translation>Anulowano: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>ukończono %1 z %n pliku</numerusform>
            <numerusform>ukończono %1 z %n plików</numerusform>
            <numerusform>ukończono %1 z %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>Nie powiódł się %n plik</numerusform>
            <numerusform>Nie powiodły się %n pliki</numerusform>
            <numerusform>Nie powiodło się %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>nie powiódł się %n</numerusform>
            <numerusform>nie powiodły się %n</numerusform>
            <numerusform>nie powiodło się %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>Nie zastąpiono %n pliku</numerusform>
            <numerusform>Nie zastąpiono %n plików</numerusform>
            <numerusform>Nie zastąpiono %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>nie zastąpiono %n</numerusform>
            <numerusform>nie zastąpiono %n</numerusform>
            <numerusform>nie zastąpiono %n</numerusform>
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
            <numerusform>Zaszyfrowano %n plik</numerusform>
            <numerusform>Zaszyfrowano %n pliki</numerusform>
            <numerusform>Zaszyfrowano %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>odszyfrowano %n</numerusform>
            <numerusform>odszyfrowano %n</numerusform>
            <numerusform>odszyfrowano %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>Odszyfrowano %n plik</numerusform>
            <numerusform>Odszyfrowano %n pliki</numerusform>
            <numerusform>Odszyfrowano %n plików</numerusform>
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
        <translation>Użycie: zeltrane [opcje] [plik...]
Szyfruje i odszyfrowuje pliki hasłem.

Opcje:
  -h, --help     Wyświetla pomoc dotyczącą opcji wiersza poleceń.
  -v, --version  Wyświetla informacje o wersji.

Argumenty:
  file           Pliki do listy, jak przeciągnięte na okno.

Ustawienia Qt pochodzą z jego zmiennych środowiskowych (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), a nie z opcji.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>nieznana opcja „%1” (%2 --help wyświetla opcje)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>opcja „%1” nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>pusta nazwa pliku nie wskazuje żadnego pliku</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>nie można utworzyć pełnej ścieżki z „%1”: bieżący katalog jest nieznany</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>ekranem Wayland „%1” (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>ekranem X11 (nie ustawiono DISPLAY)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>ekranem X11 „%1” (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 ani %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane nie może połączyć się z %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane jest programem graficznym i wymaga sesji graficznej (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Pozostała %n sekunda</numerusform>
            <numerusform>Pozostały %n sekundy</numerusform>
            <numerusform>Pozostało %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Pozostała około %n minuta</numerusform>
            <numerusform>Pozostały około %n minuty</numerusform>
            <numerusform>Pozostało około %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Pozostała około %n godzina</numerusform>
            <numerusform>Pozostały około %n godziny</numerusform>
            <numerusform>Pozostało około %n godzin</numerusform>
        </translation>
    </message>
</context>
</TS>
