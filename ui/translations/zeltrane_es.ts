<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Contraseña no válida.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>No se pudo abrir «%1» para lectura.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>¿Sobrescribir el archivo «%1»?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>No se pudo abrir «%1» para escritura.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>No se puede acceder a los flujos del archivo.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>No se puede procesar «%1».</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>No se pudo eliminar «%1».</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>La contraseña no abre «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>«%1» está dañado o incompleto.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Esta contraseña se lee igual al revés, por lo que dejaría los archivos sin cifrar. Elija otra contraseña.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>Es el propio archivo de entrada</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>El archivo cambió mientras se leía</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>Es un enlace simbólico; se conservó su destino</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>El archivo tiene otros nombres</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Acerca de Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Escrito por los desarrolladores de Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Ayuda: pulse F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Con licencia GNU GPL versión 3 o posterior</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>NO hay NINGUNA GARANTÍA, en la medida permitida por la ley.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Archivos para cifrar/descifrar:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Contraseña que usar:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>Lo que «Ejecutar» cifrará o descifrará; Supr quita los archivos seleccionados</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Escriba su contraseña debajo:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Confirme su contraseña debajo:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Elegir archivos para añadir a la lista</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>&amp;Añadir archivos…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Quitar de la lista los archivos seleccionados</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Quitar archivo</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Cerrar Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Preguntar antes de reemplazar un archivo de salida existente</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Preguntar antes de s&amp;obrescribir un archivo</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Eliminar cada archivo de origen en cuanto su salida esté escrita por completo</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Eliminar automáticamente los archivos de origen</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>Usar cifrado &amp;fuerte (se necesita Zeltrane 2 para abrirlo)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Añada archivos a la lista</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>La contraseña necesita al menos 6 bytes</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>Acerca &amp;de Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar la contraseña</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Cifrar o descifrar cada archivo de la lista</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Ayuda de Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; cifra y descifra archivos con una contraseña.&lt;/p&gt;&lt;p&gt;Añada archivos con &lt;i&gt;Añadir archivos…&lt;/i&gt; o arrástrelos a la ventana, escriba la contraseña en ambos campos y pulse &lt;i&gt;Ejecutar&lt;/i&gt;. «Ejecutar» se puede pulsar en cuanto la lista contiene un archivo y ambos campos contienen la misma contraseña de al menos seis bytes en UTF-8: una letra ASCII simple o una cifra cuenta uno, la mayoría de las letras acentuadas (como é) y la ñ cuentan dos, € tres y un emoji cuatro.&lt;/p&gt;&lt;p&gt;Un archivo cuyo nombre termina en &lt;b&gt;.zlt&lt;/b&gt; se descifra con el mismo nombre sin .zlt; cualquier otro archivo se cifra con su nombre y .zlt añadido. El archivo original se deja como estaba salvo que pida otra cosa. Los archivos procesados salen de la lista; los que fallaron se quedan para otro intento.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Preguntar antes de sobrescribir un archivo&lt;/i&gt;: pregunta antes de reemplazar un archivo de salida existente (activado al principio).&lt;br&gt;&lt;i&gt;Eliminar automáticamente los archivos de origen&lt;/i&gt;: elimina cada origen en cuanto su salida está escrita y a salvo en el disco (desactivado al principio).&lt;br&gt;&lt;i&gt;Usar cifrado fuerte (se necesita Zeltrane 2 para abrirlo)&lt;/i&gt;: cifra en el formato fuerte (desactivado al principio). Al descifrar se sigue siempre el formato del archivo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Los dos formatos.&lt;/b&gt; El formato clásico mantiene alejado a un lector casual y es el que abren las versiones antiguas y otros programas; no protege frente a alguien decidido a leer el archivo, y una contraseña incorrecta da otros bytes, no un error (la misma contraseña recupera el archivo, y también esa contraseña escrita al revés). Una contraseña que se lee igual al revés dejaría los archivos sin cifrar, por lo que el cifrado clásico la rechaza. El formato fuerte protege el archivo: sin la contraseña no se puede leer, y una contraseña incorrecta o un archivo dañado se notifican, sin escribir nada y conservando el origen. Solo Zeltrane 2 y posteriores abren los archivos fuertes.&lt;/p&gt;&lt;p&gt;Intro en un campo de contraseña o en la lista cierra el programa, igual que Esc.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Desde el gestor de archivos.&lt;/b&gt; Pulse con el botón derecho sobre los archivos y elija &lt;i&gt;Cifrar con Zeltrane&lt;/i&gt; (archivos que no terminan en .zlt) o &lt;i&gt;Descifrar con Zeltrane&lt;/i&gt; (archivos .zlt): Zeltrane se abre con ellos en la lista y el cursor en el campo de la contraseña. Estas entradas están en el menú contextual de Dolphin, Nemo, PCManFM-Qt y Archivos de GNOME (con el paquete zeltrane-nautilus), y en &lt;i&gt;Enviar a&lt;/i&gt; en Thunar.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Cifrando</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Descifrando</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Detener el proceso tras este bloque</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Archivo %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>débil</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>aceptable</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Seguridad de la contraseña: %1</translation>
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
        <translation>Cancelado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>%1 de %n archivo terminado</numerusform>
            <numerusform>%1 de %n archivos terminados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n archivo fallido</numerusform>
            <numerusform>%n archivos fallidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n archivo no reemplazado</numerusform>
            <numerusform>%n archivos no reemplazados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n no reemplazado</numerusform>
            <numerusform>%n no reemplazados</numerusform>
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
            <numerusform>%n archivo cifrado</numerusform>
            <numerusform>%n archivos cifrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n descifrado</numerusform>
            <numerusform>%n descifrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n archivo descifrado</numerusform>
            <numerusform>%n archivos descifrados</numerusform>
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
        <translation>Uso: zeltrane [opciones] [archivo...]
Cifra y descifra archivos con una contraseña.

Opciones:
  -h, --help     Muestra la ayuda sobre las opciones de la línea de órdenes.
  -v, --version  Muestra la información de la versión.

Argumentos:
  file           Archivos para la lista, como si se arrastraran a la ventana.

Los ajustes de Qt vienen de sus variables de entorno (QT_QPA_PLATFORM,
QT_SCALE_FACTOR...), no de opciones.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>opción desconocida «%1» (%2 --help enumera las opciones)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no admite valor</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>un nombre de archivo vacío no nombra ningún archivo</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>no se puede hacer de «%1» una ruta completa: se desconoce la carpeta actual</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>una pantalla X11 (DISPLAY no está definido)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>la pantalla X11 «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 ni %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane no puede conectar con %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane es un programa de escritorio y necesita una sesión gráfica (no están definidos ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Queda %n segundo</numerusform>
            <numerusform>Quedan %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Queda %n minuto aproximadamente</numerusform>
            <numerusform>Quedan unos %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Queda %n hora aproximadamente</numerusform>
            <numerusform>Quedan unas %n horas</numerusform>
        </translation>
    </message>
</context>
</TS>
