<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>パスワードが無効です。</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>「%1」を読み込み用に開けませんでした。</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>ファイル「%1」を上書きしますか?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>「%1」を書き込み用に開けませんでした。</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>ファイルストリームにアクセスできません。</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>「%1」を処理できません。</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>「%1」を削除できませんでした。</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>このパスワードでは「%1」を開けません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>「%1」は破損しているか不完全です。</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>このパスワードは逆から読んでも同じため、ファイルが暗号化されないままになります。別のパスワードを選んでください。</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>入力ファイルそのものです</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>読み込み中にファイルが変更されました</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>シンボリックリンクです。リンク先は残されました</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>このファイルには別の名前もあります</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Zeltrane について</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>作者: Zeltrane 開発者</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>ヘルプ: F1 キーを押します</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>GNU GPL バージョン 3 以降の下でライセンスされています</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>法律で認められる範囲で、一切の保証はありません。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>暗号化/復号するファイル:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>使用するパスワード:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>「実行」で暗号化または復号するファイル。Delete キーで選択したファイルを削除します</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>パスワードを入力してください:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>確認のためもう一度入力してください:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>一覧に追加するファイルを選択します</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>ファイルを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>選択したファイルを一覧から削除します</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>ファイルを削除(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>実行(&amp;U)</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Zeltrane を閉じます</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>既存の出力ファイルを置き換える前に確認します</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>ファイルを上書きする前に確認する(&amp;O)</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>出力がすべて書き込まれたら元のファイルを削除します</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>元のファイルを自動的に削除する</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>強力な暗号化を使う(開くには Zeltrane 2 が必要)(&amp;S)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>一覧にファイルを追加してください</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>パスワードは 6 バイト以上必要です</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>Zeltrane について(&amp;A)...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>一覧をクリア</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>一覧のすべてのファイルを暗号化または復号します</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>Zeltrane ヘルプ</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; はパスワードでファイルを暗号化・復号します。&lt;/p&gt;&lt;p&gt;&lt;i&gt;ファイルを追加...&lt;/i&gt; でファイルを追加するか、ウィンドウにドロップし、両方の欄にパスワードを入力して &lt;i&gt;実行&lt;/i&gt; を押します。「実行」は、一覧にファイルがあり、両方の欄に UTF-8 で 6 バイト以上の同じパスワードが入力されると押せるようになります。ASCII の英字や数字は 1 バイト、アクセント付きの文字 (é など) の多くは 2 バイト、€ やかな・漢字は 3 バイト、絵文字は 4 バイトと数えます。&lt;/p&gt;&lt;p&gt;名前が &lt;b&gt;.zlt&lt;/b&gt; で終わるファイルは、.zlt を除いた同じ名前に復号されます。それ以外のファイルは、名前に .zlt を付けた名前に暗号化されます。特に指定しない限り、元のファイルはそのまま残ります。処理されたファイルは一覧から消え、失敗したファイルは再試行のために残ります。&lt;/p&gt;&lt;p&gt;&lt;i&gt;ファイルを上書きする前に確認する&lt;/i&gt;: 既存の出力ファイルを置き換える前に確認します (初期状態はオン)。&lt;br&gt;&lt;i&gt;元のファイルを自動的に削除する&lt;/i&gt;: 出力が書き込まれ、ディスクに安全に保存されたら、元のファイルを削除します (初期状態はオフ)。&lt;br&gt;&lt;i&gt;強力な暗号化を使う(開くには Zeltrane 2 が必要)&lt;/i&gt;: 強力な形式で暗号化します (初期状態はオフ)。復号は常にファイルの形式に従います。&lt;/p&gt;&lt;p&gt;&lt;b&gt;2 つの形式&lt;/b&gt; クラシック形式は何気なく覗かれるのを防ぐもので、古いバージョンや他のプログラムでも開けます。ただし、ファイルを読もうと決めた相手からは守れず、間違ったパスワードではエラーではなく別のバイト列になります (同じパスワードでファイルは元に戻り、そのパスワードを逆から書いたものでも戻ります)。逆から読んでも同じパスワードではファイルが暗号化されないままになるため、クラシック形式の暗号化では使えません。強力な形式はファイルを保護します。パスワードがなければ読めず、間違ったパスワードや破損したファイルは、何も書き込まず元のファイルを残したまま報告されます。強力な形式のファイルを開けるのは Zeltrane 2 以降だけです。&lt;/p&gt;&lt;p&gt;パスワード欄または一覧で Enter キーを押すと、Escape キーと同じくプログラムを終了します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ファイルマネージャーから&lt;/b&gt; ファイルを右クリックして &lt;i&gt;Zeltrane で暗号化&lt;/i&gt; (.zlt で終わらないファイル) または &lt;i&gt;Zeltrane で復号&lt;/i&gt; (.zlt ファイル) を選ぶと、それらのファイルを一覧に入れ、パスワード欄にカーソルを置いた状態で Zeltrane が起動します。これらの項目は Dolphin、Nemo、PCManFM-Qt、GNOME ファイル (zeltrane-nautilus パッケージが必要) のコンテキストメニューにあり、Thunar では &lt;i&gt;送る&lt;/i&gt; の下にあります。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>暗号化中</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>復号中</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>このブロックの後で処理を中止します</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>キャンセル中…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>ファイル %1/%2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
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
        <translation>弱い</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>強い</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>パスワードの強度: %1</translation>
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
        <translation>キャンセルしました: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルを処理済み</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n 個のファイルが失敗しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 個が失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n 個のファイルを置き換えませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n 個を置き換えず</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n files encrypted</source>
        <translation>
            <numerusform>%n 個のファイルを暗号化しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n 個を復号しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n 個のファイルを復号しました</numerusform>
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
        <translation>使い方: zeltrane [options] [file...]
パスワードでファイルを暗号化・復号します。

オプション:
  -h, --help     コマンドラインオプションのヘルプを表示します。
  -v, --version  バージョン情報を表示します。

引数:
  file           ウィンドウにドロップしたように一覧に入れるファイル。

Qt の設定はオプションではなく、その環境変数 (QT_QPA_PLATFORM、
QT_SCALE_FACTOR など) から取られます。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>不明なオプション &apos;%1&apos; (%2 --help でオプションを一覧表示します)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>オプション &apos;%1&apos; は値を取りません</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>空のファイル名はどのファイルも指しません</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>&apos;%1&apos; を完全なパスにできません: 現在のフォルダーが不明です</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>Wayland ディスプレイ「%1」(WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>X11 ディスプレイ (DISPLAY が設定されていません)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>X11 ディスプレイ「%1」(DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 にも %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane は %1 に接続できません。</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane はデスクトッププログラムのため、デスクトップセッションが必要です (DISPLAY も WAYLAND_DISPLAY も設定されていません)。</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>残り %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>残り約 %n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>残り約 %n 時間</numerusform>
        </translation>
    </message>
</context>
</TS>
