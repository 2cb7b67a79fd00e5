<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Senha inválida.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>Não foi possível abrir “%1” para leitura.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>Sobrescrever o arquivo “%1”?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>Não foi possível abrir “%1” para gravação.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Não é possível acessar os fluxos do arquivo.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>Não é possível processar “%1”.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>Não foi possível excluir “%1”.</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>A senha não abre “%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>“%1” está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Esta senha é lida da mesma forma de trás para frente, por isso deixaria os arquivos sem criptografia. Escolha outra senha.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>É o próprio arquivo de entrada</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>O arquivo mudou enquanto era lido</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>É um link simbólico; o destino dele foi mantido</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>O arquivo tem outros nomes</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Sobre o Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Escrito pelos desenvolvedores do Zeltrane</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Ajuda: pressione F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>Licenciado sob a GNU GPL versão 3 ou posterior</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>NÃO há GARANTIA, na medida permitida pela lei.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Arquivos para criptografar/descriptografar:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Senha a usar:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>O que “Executar” vai criptografar ou descriptografar; Delete remove os arquivos selecionados</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Digite sua senha abaixo:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Confirme sua senha abaixo:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Escolher arquivos para adicionar à lista</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>&amp;Adicionar arquivos…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Remover da lista os arquivos selecionados</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Remover arquivo</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>E&amp;xecutar</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Fechar o Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Perguntar antes de substituir um arquivo de saída existente</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Perguntar antes de s&amp;obrescrever um arquivo</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Excluir cada arquivo de origem assim que a saída dele estiver gravada por completo</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Excluir automaticamente os arquivos de origem</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>Usar criptografia &amp;forte (precisa do Zeltrane 2 para abrir)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Adicione arquivos à lista</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>As senhas são diferentes</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>A senha precisa de pelo menos 6 bytes</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>S&amp;obre o Zeltrane…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Criptografar ou descriptografar cada arquivo da lista</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Ajuda do Zeltrane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O &lt;b&gt;Zeltrane&lt;/b&gt; criptografa e descriptografa arquivos com uma senha.&lt;/p&gt;&lt;p&gt;Adicione arquivos com &lt;i&gt;Adicionar arquivos…&lt;/i&gt; ou solte-os na janela, digite a senha nos dois campos e pressione &lt;i&gt;Executar&lt;/i&gt;. “Executar” pode ser pressionado assim que a lista contém um arquivo e os dois campos contêm a mesma senha de pelo menos seis bytes em UTF-8: uma letra ASCII simples ou um algarismo conta um, a maioria das letras acentuadas (como é e ç) dois, € três e um emoji quatro.&lt;/p&gt;&lt;p&gt;Um arquivo cujo nome termina em &lt;b&gt;.zlt&lt;/b&gt; é descriptografado no mesmo nome sem .zlt; qualquer outro arquivo é criptografado no próprio nome com .zlt acrescentado. O arquivo original fica como estava, a menos que você peça outra coisa. Os arquivos processados saem da lista; os que falharam ficam para uma nova tentativa.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Perguntar antes de sobrescrever um arquivo&lt;/i&gt;: pergunta antes de substituir um arquivo de saída existente (ativado no início).&lt;br&gt;&lt;i&gt;Excluir automaticamente os arquivos de origem&lt;/i&gt;: exclui cada origem assim que a saída dela estiver gravada e segura no disco (desativado no início).&lt;br&gt;&lt;i&gt;Usar criptografia forte (precisa do Zeltrane 2 para abrir)&lt;/i&gt;: criptografa no formato forte (desativado no início). A descriptografia sempre segue o formato do arquivo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Os dois formatos.&lt;/b&gt; O formato clássico afasta um leitor casual e é o que versões mais antigas e outros programas abrem; ele não protege contra alguém determinado a ler o arquivo, e uma senha errada produz outros bytes, não um erro (a mesma senha restaura o arquivo, assim como essa senha escrita de trás para frente). Uma senha que é lida da mesma forma de trás para frente deixaria os arquivos sem criptografia, por isso a criptografia clássica a recusa. O formato forte protege o arquivo: sem a senha ele não pode ser lido, e uma senha errada ou um arquivo danificado é informado, sem nada gravado e com a origem mantida. Somente o Zeltrane 2 e posteriores abrem arquivos fortes.&lt;/p&gt;&lt;p&gt;Enter em um campo de senha ou na lista fecha o programa, assim como Esc.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;A partir do gerenciador de arquivos.&lt;/b&gt; Clique com o botão direito nos arquivos e escolha &lt;i&gt;Criptografar com o Zeltrane&lt;/i&gt; (arquivos que não terminam em .zlt) ou &lt;i&gt;Descriptografar com o Zeltrane&lt;/i&gt; (arquivos .zlt): o Zeltrane abre com eles na lista e o cursor no campo de senha. As entradas ficam no menu de contexto do Dolphin, do Nemo, do PCManFM-Qt e do Arquivos do GNOME (com o pacote zeltrane-nautilus), e em &lt;i&gt;Enviar para&lt;/i&gt; no Thunar.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Criptografando</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Descriptografando</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>Parar o processamento após este bloco</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Arquivo %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>fraca</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>razoável</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Força da senha: %1</translation>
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
            <numerusform>%1 de %n arquivo concluído</numerusform>
            <numerusform>%1 de %n arquivos concluídos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n arquivo com falha</numerusform>
            <numerusform>%n arquivos com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n arquivo não substituído</numerusform>
            <numerusform>%n arquivos não substituídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n não substituído</numerusform>
            <numerusform>%n não substituídos</numerusform>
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
            <numerusform>%n arquivo criptografado</numerusform>
            <numerusform>%n arquivos criptografados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n descriptografado</numerusform>
            <numerusform>%n descriptografados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n arquivo descriptografado</numerusform>
            <numerusform>%n arquivos descriptografados</numerusform>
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
        <translation>Uso: zeltrane [opções] [arquivo...]
Criptografa e descriptografa arquivos com uma senha.

Opções:
  -h, --help     Mostra a ajuda sobre as opções da linha de comando.
  -v, --version  Mostra as informações da versão.

Argumentos:
  file           Arquivos para a lista, como se soltos na janela.

As configurações do Qt vêm das variáveis de ambiente dele (QT_QPA_PLATFORM,
QT_SCALE_FACTOR, ...), não de opções.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>opção desconhecida “%1” (%2 --help lista as opções)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>um nome de arquivo vazio não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>não é possível transformar “%1” em um caminho completo: a pasta atual é desconhecida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>a tela Wayland “%1” (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>uma tela X11 (DISPLAY não está definido)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>a tela X11 “%1” (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 nem %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>O Zeltrane não consegue acessar %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>O Zeltrane é um programa de área de trabalho e precisa de uma sessão gráfica (nem DISPLAY nem WAYLAND_DISPLAY está definido).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Falta %n segundo</numerusform>
            <numerusform>Faltam %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Falta cerca de %n minuto</numerusform>
            <numerusform>Faltam cerca de %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Falta cerca de %n hora</numerusform>
            <numerusform>Faltam cerca de %n horas</numerusform>
        </translation>
    </message>
</context>
</TS>
