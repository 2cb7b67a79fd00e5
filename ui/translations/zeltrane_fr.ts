<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>Impossible d’ouvrir « %1 » en lecture.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Écraser le fichier « %1 » ?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>Impossible d’ouvrir « %1 » en écriture.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Impossible d’accéder aux flux du fichier.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>Impossible de traiter « %1 ».</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>Impossible de supprimer « %1 ».</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>Le mot de passe n’ouvre pas « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>« %1 » est endommagé ou incomplet.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Ce mot de passe se lit de la même façon à l’envers ; il laisserait donc les fichiers non chiffrés. Choisissez un autre mot de passe.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>C’est le fichier d’entrée lui-même</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>C’est un lien symbolique ; sa cible a été conservée</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>Le fichier a d’autres noms</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>À propos de Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Écrit par les développeurs de Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Aide : appuyez sur F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Sous licence GNU GPL version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Il n’y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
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
        <translation>Fichiers à chiffrer/déchiffrer :</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Mot de passe à utiliser :</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>Ce qu’« Exécuter » chiffrera ou déchiffrera ; Suppr retire les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Saisissez votre mot de passe ci-dessous :</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Confirmez votre mot de passe ci-dessous :</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Choisir des fichiers à ajouter à la liste</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>&amp;Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Retirer de la liste les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Retirer le fichier</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>E&amp;xécuter</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Fermer Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Demander avant de remplacer un fichier de sortie existant</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Demander avant d’é&amp;craser un fichier</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Supprimer chaque fichier source dès que sa sortie est entièrement écrite</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Supprimer automatiquement les fichiers sources</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>Utiliser le chiffrement &amp;fort (Zeltrane 2 requis pour l’ouvrir)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Ajoutez des fichiers à la liste</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Les mots de passe diffèrent</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>Le mot de passe doit compter au moins 6 octets</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>À &amp;propos de Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Chiffrer ou déchiffrer chaque fichier de la liste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Aide de Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; chiffre et déchiffre des fichiers avec un mot de passe.&lt;/p&gt;&lt;p&gt;Ajoutez des fichiers avec &lt;i&gt;Ajouter des fichiers…&lt;/i&gt; ou déposez-les sur la fenêtre, saisissez le mot de passe dans les deux champs et appuyez sur &lt;i&gt;Exécuter&lt;/i&gt;. « Exécuter » devient disponible dès que la liste contient un fichier et que les deux champs contiennent le même mot de passe d’au moins six octets en UTF-8 : une lettre ASCII simple ou un chiffre compte pour un, la plupart des lettres accentuées (comme é) pour deux, € pour trois et un émoji pour quatre.&lt;/p&gt;&lt;p&gt;Un fichier dont le nom se termine par &lt;b&gt;.zlt&lt;/b&gt; est déchiffré sous le même nom sans .zlt ; tout autre fichier est chiffré sous son nom suivi de .zlt. Le fichier d’origine reste tel quel, sauf si vous demandez autre chose. Les fichiers traités quittent la liste ; ceux en échec y restent pour un nouvel essai.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Demander avant d’écraser un fichier&lt;/i&gt; : demande avant de remplacer un fichier de sortie existant (activé au départ).&lt;br&gt;&lt;i&gt;Supprimer automatiquement les fichiers sources&lt;/i&gt; : supprime chaque source dès que sa sortie est écrite et en sûreté sur le disque (désactivé au départ).&lt;br&gt;&lt;i&gt;Utiliser le chiffrement fort (Zeltrane 2 requis pour l’ouvrir)&lt;/i&gt; : chiffre au format fort (désactivé au départ). Le déchiffrement suit toujours le format du fichier.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Les deux formats.&lt;/b&gt; Le format classique arrête un lecteur de passage et c’est celui qu’ouvrent les versions plus anciennes et d’autres programmes ; il ne protège pas contre quelqu’un de déterminé à lire le fichier, et un mauvais mot de passe donne d’autres octets, pas une erreur (le même mot de passe restaure le fichier, tout comme ce mot de passe écrit à l’envers). Un mot de passe qui se lit de la même façon à l’envers laisserait les fichiers non chiffrés ; le chiffrement classique le refuse donc. Le format fort protège le fichier : sans le mot de passe, il ne peut pas être lu, et un mauvais mot de passe ou un fichier endommagé est signalé, sans rien écrire et en conservant la source. Seuls Zeltrane 2 et les versions ultérieures ouvrent les fichiers forts.&lt;/p&gt;&lt;p&gt;Entrée dans un champ de mot de passe ou dans la liste ferme le programme, tout comme Échap.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Depuis le gestionnaire de fichiers.&lt;/b&gt; Faites un clic droit sur des fichiers et choisissez &lt;i&gt;Chiffrer avec Zeltrane&lt;/i&gt; (fichiers ne se terminant pas par .zlt) ou &lt;i&gt;Déchiffrer avec Zeltrane&lt;/i&gt; (fichiers .zlt) : Zeltrane démarre avec ces fichiers dans la liste et le curseur dans le champ du mot de passe. Ces entrées figurent dans le menu contextuel de Dolphin, Nemo, PCManFM-Qt et Fichiers de GNOME (avec le paquet zeltrane-nautilus), et sous &lt;i&gt;Envoyer vers&lt;/i&gt; dans Thunar.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Déchiffrement</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Arrêter le traitement après ce bloc</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Fichier %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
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
        <translation>faible</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Robustesse du mot de passe : %1</translation>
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
        <translation>Annulé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>%1 fichier traité sur %n</numerusform>
            <numerusform>%1 fichiers traités sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n fichier en échec</numerusform>
            <numerusform>%n fichiers en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n fichier non remplacé</numerusform>
            <numerusform>%n fichiers non remplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n non remplacé</numerusform>
            <numerusform>%n non remplacés</numerusform>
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
            <numerusform>%n fichier chiffré</numerusform>
            <numerusform>%n fichiers chiffrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n déchiffré</numerusform>
            <numerusform>%n déchiffrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n fichier déchiffré</numerusform>
            <numerusform>%n fichiers déchiffrés</numerusform>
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
        <translation>Utilisation : zeltrane [options] [fichier...]
Chiffre et déchiffre des fichiers avec un mot de passe.

Options :
  -h, --help     Affiche l’aide sur les options de la ligne de commande.
  -v, --version  Affiche les informations de version.

Arguments :
  file           Fichiers à mettre dans la liste, comme déposés sur la fenêtre.

Les réglages de Qt viennent de ses variables d’environnement (QT_QPA_PLATFORM,
QT_SCALE_FACTOR...), pas des options.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>option inconnue « %1 » (%2 --help liste les options)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’option « %1 » ne prend pas de valeur</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>un nom de fichier vide ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>impossible de faire de « %1 » un chemin complet : le dossier courant est inconnu</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>l’affichage Wayland « %1 » (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>un affichage X11 (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>l’affichage X11 « %1 » (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 ni %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane ne parvient pas à joindre %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane est un programme de bureau et nécessite une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n seconde restante</numerusform>
            <numerusform>%n secondes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Environ %n minute restante</numerusform>
            <numerusform>Environ %n minutes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Environ %n heure restante</numerusform>
            <numerusform>Environ %n heures restantes</numerusform>
        </translation>
    </message>
</context>
</TS>
