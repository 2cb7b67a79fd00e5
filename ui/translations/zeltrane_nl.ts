<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>Kan ‘%1’ niet openen om te lezen.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Bestand ‘%1’ overschrijven?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>Kan ‘%1’ niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Geen toegang tot de gegevensstromen van het bestand.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>Kan ‘%1’ niet verwerken.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>Kan ‘%1’ niet verwijderen.</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>Het wachtwoord opent ‘%1’ niet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>‘%1’ is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Dit wachtwoord leest achterstevoren hetzelfde en zou de bestanden dus onversleuteld laten. Kies een ander wachtwoord.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>Het is het invoerbestand zelf</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Het bestand is tijdens het lezen gewijzigd</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>Het is een symbolische koppeling; het doel ervan is behouden</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>Het bestand heeft nog andere namen</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Over Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Geschreven door de ontwikkelaars van Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Hulp: druk op F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Gelicentieerd onder de GNU GPL versie 3 of later</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Er is GEEN GARANTIE, voor zover de wet dat toestaat.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Te versleutelen/ontsleutelen bestanden:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Te gebruiken wachtwoord:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>Wat ‘Uitvoeren’ versleutelt of ontsleutelt; Delete verwijdert de geselecteerde bestanden</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Typ hieronder uw wachtwoord:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Bevestig hieronder uw wachtwoord:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Bestanden kiezen om aan de lijst toe te voegen</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>Bestanden &amp;toevoegen…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>De geselecteerde bestanden uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>Bestand &amp;verwijderen</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Uitvoeren</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Zeltrane sluiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Vragen voordat een bestaand uitvoerbestand wordt vervangen</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Vragen voor het &amp;overschrijven van een bestand</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Elk bronbestand verwijderen zodra de uitvoer ervan volledig is geschreven</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Bronbestanden automatisch verwijderen</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>&amp;Sterke versleuteling gebruiken (openen vereist Zeltrane 2)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Voeg bestanden aan de lijst toe</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>De wachtwoorden verschillen</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>Het wachtwoord moet minstens 6 bytes hebben</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimaliseren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>&amp;Over Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Lijst leegmaken</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Wachtwoord verbergen</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Elk bestand in de lijst versleutelen of ontsleutelen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Hulp bij Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; versleutelt en ontsleutelt bestanden met een wachtwoord.&lt;/p&gt;&lt;p&gt;Voeg bestanden toe met &lt;i&gt;Bestanden toevoegen…&lt;/i&gt; of sleep ze naar het venster, typ het wachtwoord in beide velden en druk op &lt;i&gt;Uitvoeren&lt;/i&gt;. ‘Uitvoeren’ kan worden ingedrukt zodra de lijst een bestand bevat en beide velden hetzelfde wachtwoord van minstens zes bytes in UTF-8 bevatten: een gewone ASCII-letter of -cijfer telt als één, de meeste letters met accent (zoals é) als twee, € als drie en een emoji als vier.&lt;/p&gt;&lt;p&gt;Een bestand waarvan de naam op &lt;b&gt;.zlt&lt;/b&gt; eindigt, wordt ontsleuteld naar dezelfde naam zonder .zlt; elk ander bestand wordt versleuteld naar zijn naam met .zlt erachter. Het oorspronkelijke bestand blijft zoals het was, tenzij u anders vraagt. Verwerkte bestanden verdwijnen uit de lijst; mislukte blijven staan voor een nieuwe poging.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Vragen voor het overschrijven van een bestand&lt;/i&gt;: vraagt voordat een bestaand uitvoerbestand wordt vervangen (eerst aan).&lt;br&gt;&lt;i&gt;Bronbestanden automatisch verwijderen&lt;/i&gt;: verwijdert elke bron zodra de uitvoer ervan is geschreven en veilig op de schijf staat (eerst uit).&lt;br&gt;&lt;i&gt;Sterke versleuteling gebruiken (openen vereist Zeltrane 2)&lt;/i&gt;: versleutelt in de sterke indeling (eerst uit). Ontsleutelen volgt altijd de indeling van het bestand.&lt;/p&gt;&lt;p&gt;&lt;b&gt;De twee indelingen.&lt;/b&gt; De klassieke indeling houdt een toevallige lezer buiten en is wat oudere versies en andere programma’s openen; ze beschermt niet tegen iemand die vastbesloten is het bestand te lezen, en een verkeerd wachtwoord geeft andere bytes, geen foutmelding (hetzelfde wachtwoord zet het bestand terug, en dat wachtwoord achterstevoren geschreven ook). Een wachtwoord dat achterstevoren hetzelfde leest, zou de bestanden onversleuteld laten, daarom weigert de klassieke versleuteling het. De sterke indeling beschermt het bestand: zonder het wachtwoord is het niet te lezen, en een verkeerd wachtwoord of een beschadigd bestand wordt gemeld, zonder dat er iets wordt geschreven en met behoud van de bron. Alleen Zeltrane 2 en later openen sterke bestanden.&lt;/p&gt;&lt;p&gt;Enter in een wachtwoordveld of in de lijst sluit het programma, net als Escape.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Vanuit het bestandsbeheer.&lt;/b&gt; Klik met de rechtermuisknop op bestanden en kies &lt;i&gt;Versleutelen met Zeltrane&lt;/i&gt; (bestanden die niet op .zlt eindigen) of &lt;i&gt;Ontsleutelen met Zeltrane&lt;/i&gt; (.zlt-bestanden): Zeltrane start met die bestanden in de lijst en de cursor in het wachtwoordveld. De items staan in het contextmenu van Dolphin, Nemo, PCManFM-Qt en GNOME Bestanden (met het pakket zeltrane-nautilus), en onder &lt;i&gt;Verzenden naar&lt;/i&gt; in Thunar.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Ontsleutelen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>De verwerking na dit blok stoppen</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annuleren…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Bestand %1 van %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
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
        <translation>zwak</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>redelijk</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>sterk</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Wachtwoordsterkte: %1</translation>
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
        <translation>Geannuleerd: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>%1 van %n bestand klaar</numerusform>
            <numerusform>%1 van %n bestanden klaar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n bestand mislukt</numerusform>
            <numerusform>%n bestanden mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n bestand niet vervangen</numerusform>
            <numerusform>%n bestanden niet vervangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n niet vervangen</numerusform>
            <numerusform>%n niet vervangen</numerusform>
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
            <numerusform>%n bestand versleuteld</numerusform>
            <numerusform>%n bestanden versleuteld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n ontsleuteld</numerusform>
            <numerusform>%n ontsleuteld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n bestand ontsleuteld</numerusform>
            <numerusform>%n bestanden ontsleuteld</numerusform>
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
        <translation>Gebruik: zeltrane [opties] [bestand...]
Versleutelt en ontsleutelt bestanden met een wachtwoord.

Opties:
  -h, --help     Toont hulp bij de opdrachtregelopties.
  -v, --version  Toont de versie-informatie.

Argumenten:
  file           Bestanden voor de lijst, alsof ze naar het venster zijn gesleept.

De instellingen van Qt komen uit zijn omgevingsvariabelen (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), niet uit opties.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>onbekende optie ‘%1’ (%2 --help toont de opties)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>optie ‘%1’ neemt geen waarde</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>een lege bestandsnaam noemt geen bestand</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>kan van ‘%1’ geen volledig pad maken: de huidige map is onbekend</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>het Wayland-scherm ‘%1’ (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>een X11-scherm (DISPLAY is niet ingesteld)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>het X11-scherm ‘%1’ (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 noch %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane kan %1 niet bereiken.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane is een bureaubladprogramma en heeft een grafische sessie nodig (DISPLAY noch WAYLAND_DISPLAY is ingesteld).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Nog %n seconde</numerusform>
            <numerusform>Nog %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Nog ongeveer %n minuut</numerusform>
            <numerusform>Nog ongeveer %n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Nog ongeveer %n uur</numerusform>
            <numerusform>Nog ongeveer %n uur</numerusform>
        </translation>
    </message>
</context>
</TS>
