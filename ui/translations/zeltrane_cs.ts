<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Neplatné heslo.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>„%1“ nelze otevřít pro čtení.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Přepsat soubor „%1“?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>„%1“ nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>K datovým proudům souboru nelze přistupovat.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>„%1“ nelze zpracovat.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>„%1“ nelze smazat.</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>Heslo neotevírá „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>„%1“ je poškozený nebo neúplný.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Toto heslo se čte pozpátku stejně, a proto by soubory nechalo nezašifrované. Zvolte jiné heslo.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Není to běžný soubor</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>Je to samotný vstupní soubor</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Soubor se během čtení změnil</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>Je to symbolický odkaz; jeho cíl byl zachován</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>Soubor má další názvy</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>O aplikaci Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Napsali vývojáři aplikace Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Nápověda: stiskněte F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Licencováno pod GNU GPL verze 3 nebo novější</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Neposkytuje se ŽÁDNÁ ZÁRUKA, v rozsahu povoleném zákonem.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Soubory k zašifrování/dešifrování:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Použité heslo:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>Co „Spustit“ zašifruje nebo dešifruje; Delete odebere vybrané soubory</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Níže zadejte heslo:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Níže heslo potvrďte:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Vybere soubory k přidání do seznamu</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>&amp;Přidat soubory…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Odebere vybrané soubory ze seznamu</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Odebrat soubor</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Spustit</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Zavře aplikaci Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Zeptá se před nahrazením existujícího výstupního souboru</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Ptát se před př&amp;epsáním souboru</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Smaže každý zdrojový soubor, jakmile je jeho výstup celý zapsán</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Automaticky mazat zdrojové soubory</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>Použít &amp;silné šifrování (k otevření je třeba Zeltrane 2)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Přidejte soubory do seznamu</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Hesla se liší</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>Heslo musí mít alespoň 6 bajtů</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimalizovat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>O &amp;aplikaci Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vyprázdnit seznam</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobrazit heslo</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Skrýt heslo</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Zašifruje nebo dešifruje každý soubor v seznamu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Nápověda aplikace Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; šifruje a dešifruje soubory heslem.&lt;/p&gt;&lt;p&gt;Soubory přidejte tlačítkem &lt;i&gt;Přidat soubory…&lt;/i&gt; nebo je přetáhněte do okna, zadejte heslo do obou polí a stiskněte &lt;i&gt;Spustit&lt;/i&gt;. Tlačítko „Spustit“ lze stisknout, jakmile seznam obsahuje soubor a obě pole obsahují stejné heslo o délce alespoň šesti bajtů v UTF-8: běžné písmeno ASCII nebo číslice se počítá jako jeden bajt, většina písmen s diakritikou (například é, č, ř) jako dva, € jako tři a emoji jako čtyři.&lt;/p&gt;&lt;p&gt;Soubor, jehož název končí na &lt;b&gt;.zlt&lt;/b&gt;, se dešifruje do stejného názvu bez .zlt; každý jiný soubor se zašifruje do svého názvu s připojeným .zlt. Původní soubor zůstane, jak byl, pokud nezvolíte jinak. Zpracované soubory ze seznamu zmizí; ty, které se nezdařily, zůstanou pro další pokus.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ptát se před přepsáním souboru&lt;/i&gt;: zeptá se před nahrazením existujícího výstupního souboru (zpočátku zapnuto).&lt;br&gt;&lt;i&gt;Automaticky mazat zdrojové soubory&lt;/i&gt;: smaže každý zdroj, jakmile je jeho výstup zapsán a bezpečně uložen na disku (zpočátku vypnuto).&lt;br&gt;&lt;i&gt;Použít silné šifrování (k otevření je třeba Zeltrane 2)&lt;/i&gt;: šifruje v silném formátu (zpočátku vypnuto). Dešifrování se vždy řídí formátem souboru.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dva formáty.&lt;/b&gt; Klasický formát zabrání náhodnému čtenáři a otevírají ho starší verze i jiné programy; nechrání před nikým, kdo je odhodlán soubor přečíst, a špatné heslo dá jiné bajty, nikoli chybu (stejné heslo soubor obnoví, stejně jako toto heslo napsané pozpátku). Heslo, které se pozpátku čte stejně, by soubory nechalo nezašifrované, proto je klasické šifrování odmítne. Silný formát soubor chrání: bez hesla jej nelze přečíst a špatné heslo nebo poškozený soubor se ohlásí, aniž by se cokoli zapsalo, a zdroj zůstane zachován. Soubory v silném formátu otevírá pouze Zeltrane 2 a novější.&lt;/p&gt;&lt;p&gt;Enter v poli pro heslo nebo v seznamu zavře aplikaci, stejně jako Escape.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ze správce souborů.&lt;/b&gt; Klepněte na soubory pravým tlačítkem a zvolte &lt;i&gt;Zašifrovat pomocí Zeltrane&lt;/i&gt; (soubory nekončící na .zlt) nebo &lt;i&gt;Dešifrovat pomocí Zeltrane&lt;/i&gt; (soubory .zlt): Zeltrane se spustí s těmito soubory v seznamu a s kurzorem v poli pro heslo. Položky jsou v místní nabídce Dolphinu, Nema, PCManFM-Qt a Souborů GNOME (s balíčkem zeltrane-nautilus) a v Thunaru v nabídce &lt;i&gt;Odeslat do&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Šifrování</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Dešifrování</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Zbývající čas</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Zastaví zpracování po tomto bloku</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Ruší se…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Soubor %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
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
        <translation>slabé</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>přijatelné</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>silné</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Síla hesla: %1</translation>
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
        <translation>Zrušeno: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>hotovo %1 z %n souboru</numerusform>
            <numerusform>hotovo %1 ze %n souborů</numerusform>
            <numerusform>hotovo %1 z %n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n soubor selhal</numerusform>
            <numerusform>%n soubory selhaly</numerusform>
            <numerusform>%n souborů selhalo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n selhal</numerusform>
            <numerusform>%n selhaly</numerusform>
            <numerusform>%n selhalo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n soubor nenahrazen</numerusform>
            <numerusform>%n soubory nenahrazeny</numerusform>
            <numerusform>%n souborů nenahrazeno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n nenahrazen</numerusform>
            <numerusform>%n nenahrazeny</numerusform>
            <numerusform>%n nenahrazeno</numerusform>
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
            <numerusform>%n soubor zašifrován</numerusform>
            <numerusform>%n soubory zašifrovány</numerusform>
            <numerusform>%n souborů zašifrováno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n dešifrován</numerusform>
            <numerusform>%n dešifrovány</numerusform>
            <numerusform>%n dešifrováno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n soubor dešifrován</numerusform>
            <numerusform>%n soubory dešifrovány</numerusform>
            <numerusform>%n souborů dešifrováno</numerusform>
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
        <translation>Použití: zeltrane [přepínače] [soubor...]
Šifruje a dešifruje soubory heslem.

Přepínače:
  -h, --help     Zobrazí nápovědu k přepínačům příkazového řádku.
  -v, --version  Zobrazí informace o verzi.

Argumenty:
  file           Soubory do seznamu, jako by byly přetaženy do okna.

Nastavení Qt pochází z jeho proměnných prostředí (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), ne z přepínačů.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>neznámý přepínač „%1“ (%2 --help vypíše přepínače)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>přepínač „%1“ nepřijímá hodnotu</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>prázdný název souboru neoznačuje žádný soubor</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>z „%1“ nelze udělat úplnou cestu: aktuální složka není známa</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>displeji Wayland „%1“ (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>displeji X11 (DISPLAY není nastaveno)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>displeji X11 „%1“ (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 ani %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane se nemůže připojit k %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane je grafická aplikace a potřebuje grafické sezení (není nastaveno DISPLAY ani WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Zbývá %n sekunda</numerusform>
            <numerusform>Zbývají %n sekundy</numerusform>
            <numerusform>Zbývá %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Zbývá asi %n minuta</numerusform>
            <numerusform>Zbývají asi %n minuty</numerusform>
            <numerusform>Zbývá asi %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Zbývá asi %n hodina</numerusform>
            <numerusform>Zbývají asi %n hodiny</numerusform>
            <numerusform>Zbývá asi %n hodin</numerusform>
        </translation>
    </message>
</context>
</TS>
