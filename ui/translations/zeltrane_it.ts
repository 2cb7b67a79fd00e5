<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Password non valida.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>Impossibile aprire «%1» in lettura.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Sovrascrivere il file «%1»?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>Impossibile aprire «%1» in scrittura.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Impossibile accedere ai flussi del file.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>Impossibile elaborare «%1».</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>Impossibile eliminare «%1».</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>La password non apre «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>«%1» è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Questa password si legge uguale al contrario, quindi lascerebbe i file non cifrati. Scegliere un&apos;altra password.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>È il file di ingresso stesso</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Il file è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>È un collegamento simbolico; la sua destinazione è stata mantenuta</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>Il file ha altri nomi</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Informazioni su Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Scritto dagli sviluppatori di Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Aiuto: premere F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Distribuito con licenza GNU GPL versione 3 o successiva</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>NON c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>File da cifrare/decifrare:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Password da usare:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>Ciò che «Esegui» cifrerà o decifrerà; Canc rimuove i file selezionati</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Digitare la password qui sotto:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Confermare la password qui sotto:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Scegli i file da aggiungere all&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>&amp;Aggiungi file…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Rimuove dall&apos;elenco i file selezionati</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Rimuovi file</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Chiude Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Chiede prima di sostituire un file di uscita esistente</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Chiedi prima di s&amp;ovrascrivere un file</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Elimina ogni file di origine appena la sua uscita è scritta per intero</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Elimina automaticamente i file di origine</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>Usa la cifratura &amp;forte (serve Zeltrane 2 per aprirla)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Aggiungere file all&apos;elenco</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Le password sono diverse</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>La password richiede almeno 6 byte</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizza</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>&amp;Informazioni su Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra la password</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi la password</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Cifra o decifra ogni file dell&apos;elenco</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Guida di Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; cifra e decifra file con una password.&lt;/p&gt;&lt;p&gt;Aggiungere i file con &lt;i&gt;Aggiungi file…&lt;/i&gt; o trascinarli sulla finestra, digitare la password in entrambi i campi e premere &lt;i&gt;Esegui&lt;/i&gt;. «Esegui» si può premere quando l&apos;elenco contiene un file ed entrambi i campi contengono la stessa password di almeno sei byte in UTF-8: una lettera ASCII semplice o una cifra conta uno, la maggior parte delle lettere accentate (come é) due, € tre e un&apos;emoji quattro.&lt;/p&gt;&lt;p&gt;Un file il cui nome termina con &lt;b&gt;.zlt&lt;/b&gt; viene decifrato nello stesso nome senza .zlt; ogni altro file viene cifrato nel suo nome con l&apos;aggiunta di .zlt. Il file originale resta com&apos;era, salvo indicazione contraria. I file elaborati lasciano l&apos;elenco; quelli non riusciti restano per un altro tentativo.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Chiedi prima di sovrascrivere un file&lt;/i&gt;: chiede prima di sostituire un file di uscita esistente (attivo all&apos;inizio).&lt;br&gt;&lt;i&gt;Elimina automaticamente i file di origine&lt;/i&gt;: elimina ogni origine appena la sua uscita è scritta e al sicuro sul disco (disattivo all&apos;inizio).&lt;br&gt;&lt;i&gt;Usa la cifratura forte (serve Zeltrane 2 per aprirla)&lt;/i&gt;: cifra nel formato forte (disattivo all&apos;inizio). La decifratura segue sempre il formato del file.&lt;/p&gt;&lt;p&gt;&lt;b&gt;I due formati.&lt;/b&gt; Il formato classico tiene lontano un lettore occasionale ed è quello che aprono le versioni precedenti e altri programmi; non protegge da chi è deciso a leggere il file, e una password sbagliata dà altri byte, non un errore (la stessa password ripristina il file, e così pure quella password scritta al contrario). Una password che si legge uguale al contrario lascerebbe i file non cifrati, perciò la cifratura classica la rifiuta. Il formato forte protegge il file: senza la password non si può leggere, e una password sbagliata o un file danneggiato vengono segnalati senza scrivere nulla e mantenendo l&apos;origine. Solo Zeltrane 2 e successivi aprono i file forti.&lt;/p&gt;&lt;p&gt;Invio in un campo della password o nell&apos;elenco chiude il programma, come Esc.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Dal gestore di file.&lt;/b&gt; Fare clic con il pulsante destro sui file e scegliere &lt;i&gt;Cifra con Zeltrane&lt;/i&gt; (file che non terminano con .zlt) o &lt;i&gt;Decifra con Zeltrane&lt;/i&gt; (file .zlt): Zeltrane si avvia con i file nell&apos;elenco e il cursore nel campo della password. Le voci si trovano nel menu contestuale di Dolphin, Nemo, PCManFM-Qt e File di GNOME (con il pacchetto zeltrane-nautilus) e in &lt;i&gt;Invia a&lt;/i&gt; in Thunar.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Cifratura in corso</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Decifratura in corso</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Elaborazione in corso</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Interrompe l&apos;elaborazione dopo questo blocco</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annullamento…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>File %1 di %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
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
        <translation>debole</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>discreta</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Robustezza della password: %1</translation>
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
        <translation>Annullato: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>%1 di %n file completato</numerusform>
            <numerusform>%1 di %n file completati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n file non riuscito</numerusform>
            <numerusform>%n file non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n file non sostituito</numerusform>
            <numerusform>%n file non sostituiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n non sostituito</numerusform>
            <numerusform>%n non sostituiti</numerusform>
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
            <numerusform>%n file cifrato</numerusform>
            <numerusform>%n file cifrati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n decifrato</numerusform>
            <numerusform>%n decifrati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n file decifrato</numerusform>
            <numerusform>%n file decifrati</numerusform>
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
        <translation>Uso: zeltrane [opzioni] [file...]
Cifra e decifra file con una password.

Opzioni:
  -h, --help     Mostra l&apos;aiuto sulle opzioni della riga di comando.
  -v, --version  Mostra le informazioni sulla versione.

Argomenti:
  file           File da mettere nell&apos;elenco, come se trascinati sulla finestra.

Le impostazioni di Qt vengono dalle sue variabili d&apos;ambiente (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), non da opzioni.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>opzione sconosciuta «%1» (%2 --help elenca le opzioni)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;opzione «%1» non accetta valori</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>un nome di file vuoto non indica alcun file</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>impossibile rendere «%1» un percorso completo: la cartella corrente è sconosciuta</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>il display Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>un display X11 (DISPLAY non è impostato)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>il display X11 «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 né %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane non riesce a raggiungere %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane è un programma per il desktop e richiede una sessione grafica (non sono impostati né DISPLAY né WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Manca %n secondo</numerusform>
            <numerusform>Mancano %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Manca circa %n minuto</numerusform>
            <numerusform>Mancano circa %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Manca circa %n ora</numerusform>
            <numerusform>Mancano circa %n ore</numerusform>
        </translation>
    </message>
</context>
</TS>
