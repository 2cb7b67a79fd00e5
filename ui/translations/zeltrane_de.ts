<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Ungültiges Passwort.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>„%1“ konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Datei „%1“ überschreiben?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>„%1“ konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Auf die Datenströme der Datei kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>Das Passwort öffnet „%1“ nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>„%1“ ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Dieses Passwort lautet rückwärts gelesen gleich und würde die Dateien daher unverschlüsselt lassen. Bitte wählen Sie ein anderes Passwort.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>Es ist die Eingabedatei selbst</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Die Datei wurde während des Lesens geändert</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>Es ist eine symbolische Verknüpfung; ihr Ziel wurde behalten</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>Die Datei hat weitere Namen</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Über Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Geschrieben von den Zeltrane-Entwicklern</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Hilfe: F1 drücken</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Lizenziert unter der GNU GPL Version 3 oder neuer</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Zu ver-/entschlüsselnde Dateien:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Zu verwendendes Passwort:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>Was „Ausführen“ ver- oder entschlüsselt; Entf entfernt die ausgewählten Dateien</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Geben Sie unten Ihr Passwort ein:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Bestätigen Sie unten Ihr Passwort:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Dateien wählen, die der Liste hinzugefügt werden</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>Dateien &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Die ausgewählten Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>Datei &amp;entfernen</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>A&amp;usführen</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Zeltrane schließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Nachfragen, bevor eine vorhandene Ausgabedatei ersetzt wird</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Vor dem &amp;Überschreiben einer Datei nachfragen</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Jede Quelldatei löschen, sobald ihre Ausgabe vollständig geschrieben ist</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Quelldateien automatisch löschen</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>&amp;Starke Verschlüsselung verwenden (zum Öffnen ist Zeltrane 2 nötig)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Fügen Sie der Liste Dateien hinzu</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>Das Passwort braucht mindestens 6 Bytes</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>Ü&amp;ber Zeltrane …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Jede aufgeführte Datei ver- oder entschlüsseln</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Aus dem Dateimanager.&lt;/b&gt; Klicken Sie Dateien mit der rechten Maustaste an und wählen Sie &lt;i&gt;Mit Zeltrane verschlüsseln&lt;/i&gt; (Dateien, die nicht auf .zlt enden) oder &lt;i&gt;Mit Zeltrane entschlüsseln&lt;/i&gt; (.zlt-Dateien): Zeltrane startet mit ihnen in der Liste und dem Cursor im Passwortfeld. Die Einträge stehen im Kontextmenü von Dolphin, Nemo, PCManFM-Qt und GNOME Dateien (mit dem Paket zeltrane-nautilus) und in Thunar unter &lt;i&gt;Senden an&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zeltrane Help</source>
        <translation>Zeltrane-Hilfe</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; ver- und entschlüsselt Dateien mit einem Passwort.&lt;/p&gt;&lt;p&gt;Fügen Sie Dateien mit &lt;i&gt;Dateien hinzufügen …&lt;/i&gt; hinzu oder ziehen Sie sie auf das Fenster, geben Sie das Passwort in beide Felder ein und drücken Sie &lt;i&gt;Ausführen&lt;/i&gt;. „Ausführen“ lässt sich drücken, sobald die Liste eine Datei enthält und beide Felder dasselbe Passwort mit mindestens sechs Bytes in UTF-8 enthalten: Ein einfacher ASCII-Buchstabe oder eine Ziffer zählt eins, die meisten Buchstaben mit Akzent (wie é) sowie ä, ö, ü und ß zählen zwei, € drei und ein Emoji vier.&lt;/p&gt;&lt;p&gt;Eine Datei, deren Name auf &lt;b&gt;.zlt&lt;/b&gt; endet, wird in denselben Namen ohne .zlt entschlüsselt; jede andere Datei wird in ihren Namen mit angehängtem .zlt verschlüsselt. Die Originaldatei bleibt unverändert, sofern Sie nichts anderes wählen. Verarbeitete Dateien verlassen die Liste; fehlgeschlagene bleiben für einen weiteren Versuch stehen.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Vor dem Überschreiben einer Datei nachfragen&lt;/i&gt;: fragt nach, bevor eine vorhandene Ausgabedatei ersetzt wird (anfangs ein).&lt;br&gt;&lt;i&gt;Quelldateien automatisch löschen&lt;/i&gt;: löscht jede Quelle, sobald ihre Ausgabe geschrieben und sicher auf dem Datenträger ist (anfangs aus).&lt;br&gt;&lt;i&gt;Starke Verschlüsselung verwenden (zum Öffnen ist Zeltrane 2 nötig)&lt;/i&gt;: verschlüsselt im starken Format (anfangs aus). Beim Entschlüsseln zählt immer, was die Datei ist.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Die beiden Formate.&lt;/b&gt; Das klassische Format hält neugierige Blicke ab und ist das, was ältere Versionen und andere Programme öffnen; es schützt nicht vor jemandem, der die Datei entschlossen lesen will, und ein falsches Passwort ergibt andere Bytes statt eines Fehlers (dasselbe Passwort stellt die Datei wieder her, ebenso dieses Passwort rückwärts geschrieben). Ein Passwort, das rückwärts gelesen gleich lautet, würde die Dateien unverschlüsselt lassen, deshalb lehnt die klassische Verschlüsselung es ab. Das starke Format schützt die Datei: Ohne das Passwort kann sie nicht gelesen werden, und ein falsches Passwort oder eine beschädigte Datei wird gemeldet, ohne dass etwas geschrieben wird; die Quelle bleibt erhalten. Nur Zeltrane 2 und neuer öffnen starke Dateien.&lt;/p&gt;&lt;p&gt;Die Eingabetaste in einem Passwortfeld oder in der Liste schließt das Programm, ebenso die Escape-Taste.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Den Lauf nach diesem Block anhalten</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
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
        <translation>schwach</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Passwortstärke: %1</translation>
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
        <translation>Abgebrochen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>%1 von %n Datei fertig</numerusform>
            <numerusform>%1 von %n Dateien fertig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n Datei fehlgeschlagen</numerusform>
            <numerusform>%n Dateien fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n Datei nicht ersetzt</numerusform>
            <numerusform>%n Dateien nicht ersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n nicht ersetzt</numerusform>
            <numerusform>%n nicht ersetzt</numerusform>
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
            <numerusform>%n Datei verschlüsselt</numerusform>
            <numerusform>%n Dateien verschlüsselt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n entschlüsselt</numerusform>
            <numerusform>%n entschlüsselt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n Datei entschlüsselt</numerusform>
            <numerusform>%n Dateien entschlüsselt</numerusform>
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
        <translation>Aufruf: zeltrane [Optionen] [Datei...]
Ver- und entschlüsselt Dateien mit einem Passwort.

Optionen:
  -h, --help     Zeigt die Hilfe zu den Befehlszeilenoptionen.
  -v, --version  Zeigt die Versionsinformationen.

Argumente:
  file           Dateien für die Liste, wie auf das Fenster gezogen.

Die Einstellungen von Qt kommen aus seinen Umgebungsvariablen (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), nicht aus Optionen.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>unbekannte Option „%1“ (%2 --help nennt die Optionen)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option „%1“ nimmt keinen Wert</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>ein leerer Dateiname benennt keine Datei</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>„%1“ kann nicht zu einem vollständigen Pfad werden: der aktuelle Ordner ist unbekannt</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>die Wayland-Anzeige „%1“ (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>eine X11-Anzeige (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>die X11-Anzeige „%1“ (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 und auch %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane erreicht %1 nicht.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane ist ein Programm für die Arbeitsumgebung und braucht eine grafische Sitzung (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Noch %n Sekunde</numerusform>
            <numerusform>Noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Noch etwa %n Minute</numerusform>
            <numerusform>Noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Noch etwa %n Stunde</numerusform>
            <numerusform>Noch etwa %n Stunden</numerusform>
        </translation>
    </message>
</context>
</TS>
