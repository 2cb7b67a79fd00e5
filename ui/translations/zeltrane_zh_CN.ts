<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>密码无效。</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>无法打开“%1”进行读取。</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>要覆盖文件“%1”吗？</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>无法打开“%1”进行写入。</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>无法访问文件流。</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>无法处理“%1”。</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>无法删除“%1”。</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>此密码无法打开“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>“%1”已损坏或不完整。</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>此密码正读和反读相同，会使文件保持未加密状态。请选择其他密码。</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>这是输入文件本身</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>文件在读取期间发生了变化</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>这是符号链接；其目标已保留</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>该文件还有其他名称</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>关于 Zeltrane</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>由 Zeltrane 开发者编写</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>帮助：按 F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>依据 GNU GPL 第 3 版或更高版本授权</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>在法律允许的范围内，不提供任何担保。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>要加密/解密的文件：</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>要使用的密码：</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>“运行”将加密或解密的文件；按 Delete 移除所选文件</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>在下方输入密码：</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>在下方确认密码：</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>选择要添加到列表的文件</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>添加文件(&amp;A)...</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>从列表中移除所选文件</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>移除文件(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>运行(&amp;U)</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>关闭 Zeltrane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>替换现有输出文件前询问</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>覆盖文件前询问(&amp;O)</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>每个源文件的输出完整写入后即删除该源文件</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>自动删除源文件</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>使用强加密(需要 Zeltrane 2 才能打开)(&amp;S)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>请向列表添加文件</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>两次输入的密码不同</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>密码至少需要 6 个字节</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>关于 Zeltrane(&amp;A)...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>加密或解密列表中的每个文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Zeltrane 帮助</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; 使用密码加密和解密文件。&lt;/p&gt;&lt;p&gt;通过&lt;i&gt;添加文件...&lt;/i&gt;添加文件，或将文件拖放到窗口上，在两个输入框中输入密码，然后按&lt;i&gt;运行&lt;/i&gt;。当列表中有文件、且两个输入框中是同一个至少六个字节(UTF-8)的密码时，即可按“运行”：普通 ASCII 字母或数字算一个字节，大多数带重音的字母(如 é)算两个，€ 和汉字算三个，表情符号算四个。&lt;/p&gt;&lt;p&gt;名称以 &lt;b&gt;.zlt&lt;/b&gt; 结尾的文件会被解密为去掉 .zlt 的同名文件；其他文件会被加密为名称后加上 .zlt 的文件。除非您另行选择，原始文件保持不变。处理完成的文件会离开列表；失败的文件会留在列表中以便重试。&lt;/p&gt;&lt;p&gt;&lt;i&gt;覆盖文件前询问&lt;/i&gt;：替换现有输出文件前询问(初始为开启)。&lt;br&gt;&lt;i&gt;自动删除源文件&lt;/i&gt;：每个源文件的输出写入并安全保存到磁盘后即删除该源文件(初始为关闭)。&lt;br&gt;&lt;i&gt;使用强加密(需要 Zeltrane 2 才能打开)&lt;/i&gt;：以强格式加密(初始为关闭)。解密时始终按文件本身的格式进行。&lt;/p&gt;&lt;p&gt;&lt;b&gt;两种格式。&lt;/b&gt;经典格式可以挡住随意的查看者，较旧的版本和其他程序也能打开它；但它无法防范执意要读取文件的人，错误的密码只会得到其他字节而不会报错(同一密码可还原文件，将该密码倒过来写也可以)。正读和反读相同的密码会使文件保持未加密状态，因此经典加密会拒绝它。强格式能保护文件：没有密码就无法读取，错误的密码或损坏的文件会被报告，不会写入任何内容，源文件也会保留。只有 Zeltrane 2 及更高版本才能打开强格式文件。&lt;/p&gt;&lt;p&gt;在密码框或列表中按 Enter 会关闭程序，按 Escape 也一样。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;从文件管理器中使用。&lt;/b&gt;右键单击文件，然后选择&lt;i&gt;使用 Zeltrane 加密&lt;/i&gt;(不以 .zlt 结尾的文件)或&lt;i&gt;使用 Zeltrane 解密&lt;/i&gt;(.zlt 文件)：Zeltrane 启动时这些文件已在列表中，光标位于密码框内。这些菜单项位于 Dolphin、Nemo、PCManFM-Qt 和 GNOME 文件(需安装 zeltrane-nautilus 软件包)的右键菜单中，在 Thunar 中则位于&lt;i&gt;发送到&lt;/i&gt;之下。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>正在加密</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>正在解密</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>在此数据块之后停止处理</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>第 %1 个文件，共 %2 个</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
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
        <translation>弱</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>中</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>密码强度：%1</translation>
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
        <translation>已取消：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>已完成 %1 个，共 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n 个文件失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n 个文件未被替换</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n 个未被替换</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n files encrypted</source>
        <translation>
            <numerusform>已加密 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>已解密 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>已解密 %n 个文件</numerusform>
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
        <translation>用法：zeltrane [options] [file...]
使用密码加密和解密文件。

选项：
  -h, --help     显示命令行选项的帮助。
  -v, --version  显示版本信息。

参数：
  file           要放入列表的文件，如同拖放到窗口上。

Qt 的设置来自其环境变量(QT_QPA_PLATFORM、QT_SCALE_FACTOR 等)，
而不是来自选项。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>未知选项“%1”(%2 --help 会列出所有选项)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>空文件名不指向任何文件</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>无法将“%1”转换为完整路径：当前文件夹未知</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>Wayland 显示“%1”(WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>X11 显示(未设置 DISPLAY)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>X11 显示“%1”(DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1，也无法连接到%2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane 无法连接到%1。</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane 是桌面程序，需要桌面会话(DISPLAY 和 WAYLAND_DISPLAY 均未设置)。</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>剩余 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>大约剩余 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>大约剩余 %n 小时</numerusform>
        </translation>
    </message>
</context>
</TS>
