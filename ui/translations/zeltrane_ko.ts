<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>&apos;%1&apos;을(를) 읽기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>&apos;%1&apos; 파일을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>&apos;%1&apos;을(를) 쓰기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>파일 스트림에 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>&apos;%1&apos;을(를) 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>&apos;%1&apos;을(를) 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>이 암호로는 &apos;%1&apos;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>&apos;%1&apos;이(가) 손상되었거나 불완전합니다.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>이 암호는 거꾸로 읽어도 같아서 파일이 암호화되지 않은 채로 남습니다. 다른 암호를 고르십시오.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>입력 파일 자체임</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>읽는 동안 파일이 바뀜</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>심볼릭 링크임. 대상은 그대로 둠</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>파일에 다른 이름이 있음</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Zeltrane 정보</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Zeltrane 개발자가 만들었습니다</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>도움말: F1 키를 누르십시오</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>GNU GPL 버전 3 이상에 따라 사용이 허가됨</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>법이 허용하는 범위에서 어떠한 보증도 하지 않습니다.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>암호화/복호화할 파일:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>사용할 암호:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>&apos;실행&apos;이 암호화하거나 복호화할 파일. Delete 키로 선택한 파일을 뺍니다</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>아래에 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>아래에 암호를 다시 입력하십시오:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>목록에 추가할 파일을 고릅니다</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>파일 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>선택한 파일을 목록에서 뺍니다</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>파일 빼기(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>실행(&amp;U)</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Zeltrane을 닫습니다</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>기존 출력 파일을 바꾸기 전에 묻습니다</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>파일을 덮어쓰기 전에 묻기(&amp;O)</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>출력이 모두 기록되면 각 원본 파일을 삭제합니다</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>원본 파일 자동 삭제</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>강력한 암호화 사용(열려면 Zeltrane 2 필요)(&amp;S)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>목록에 파일을 추가하십시오</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>암호가 서로 다릅니다</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>암호는 6바이트 이상이어야 합니다</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>Zeltrane 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>목록 비우기</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>암호 숨기기</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>목록의 모든 파일을 암호화하거나 복호화합니다</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Zeltrane 도움말</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt;은 암호로 파일을 암호화하고 복호화합니다.&lt;/p&gt;&lt;p&gt;&lt;i&gt;파일 추가...&lt;/i&gt;로 파일을 추가하거나 창에 끌어다 놓고, 두 입력란에 암호를 입력한 다음 &lt;i&gt;실행&lt;/i&gt;을 누르십시오. 목록에 파일이 있고 두 입력란에 UTF-8로 6바이트 이상인 같은 암호가 들어 있으면 &apos;실행&apos;을 누를 수 있습니다. 일반 ASCII 글자나 숫자는 1바이트, 대부분의 악센트 글자(é 등)는 2바이트, €와 한글은 3바이트, 이모지는 4바이트로 셉니다.&lt;/p&gt;&lt;p&gt;이름이 &lt;b&gt;.zlt&lt;/b&gt;로 끝나는 파일은 .zlt를 뺀 같은 이름으로 복호화되고, 그 밖의 파일은 이름에 .zlt를 붙인 이름으로 암호화됩니다. 따로 고르지 않으면 원래 파일은 그대로 남습니다. 처리된 파일은 목록에서 빠지고, 실패한 파일은 다시 시도할 수 있도록 남습니다.&lt;/p&gt;&lt;p&gt;&lt;i&gt;파일을 덮어쓰기 전에 묻기&lt;/i&gt;: 기존 출력 파일을 바꾸기 전에 묻습니다(처음에는 켜짐).&lt;br&gt;&lt;i&gt;원본 파일 자동 삭제&lt;/i&gt;: 출력이 기록되어 디스크에 안전하게 저장되면 각 원본을 삭제합니다(처음에는 꺼짐).&lt;br&gt;&lt;i&gt;강력한 암호화 사용(열려면 Zeltrane 2 필요)&lt;/i&gt;: 강력한 형식으로 암호화합니다(처음에는 꺼짐). 복호화는 언제나 파일의 형식을 따릅니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;두 가지 형식.&lt;/b&gt; 기본 형식은 지나가는 사람이 보는 것을 막아 주며, 이전 버전과 다른 프로그램에서도 열립니다. 하지만 파일을 꼭 읽으려는 사람은 막지 못하고, 잘못된 암호를 넣으면 오류 대신 다른 바이트가 나옵니다(같은 암호로 파일이 되돌아오며, 그 암호를 거꾸로 쓴 것으로도 되돌아옵니다). 거꾸로 읽어도 같은 암호는 파일을 암호화하지 않은 채로 두므로 기본 암호화에서는 받아들이지 않습니다. 강력한 형식은 파일을 보호합니다. 암호 없이는 읽을 수 없고, 잘못된 암호나 손상된 파일은 아무것도 쓰지 않고 원본을 남긴 채 알려 줍니다. 강력한 형식의 파일은 Zeltrane 2 이상에서만 열립니다.&lt;/p&gt;&lt;p&gt;암호 입력란이나 목록에서 Enter 키를 누르면 Escape 키처럼 프로그램이 닫힙니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;파일 관리자에서.&lt;/b&gt; 파일을 오른쪽 단추로 누르고 &lt;i&gt;Zeltrane으로 암호화&lt;/i&gt;(.zlt로 끝나지 않는 파일) 또는 &lt;i&gt;Zeltrane으로 복호화&lt;/i&gt;(.zlt 파일)를 고르면, 그 파일들이 목록에 들어가고 커서가 암호 입력란에 있는 상태로 Zeltrane이 시작됩니다. 이 항목은 Dolphin, Nemo, PCManFM-Qt, GNOME 파일(zeltrane-nautilus 패키지 필요)의 컨텍스트 메뉴에 있고, Thunar에서는 &lt;i&gt;보내기&lt;/i&gt; 아래에 있습니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>암호화하는 중</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>복호화하는 중</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>처리하는 중</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>이 블록 다음에 처리를 멈춥니다</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>취소하는 중…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>파일 %1/%2</translation>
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
        <translation>약함</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>강함</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>암호 강도: %1</translation>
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
        <translation>취소됨: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>파일 %n개 중 %1개 완료</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>파일 %n개 실패</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n개 실패</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>파일 %n개 바꾸지 않음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n개 바꾸지 않음</numerusform>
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
            <numerusform>파일 %n개 암호화됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n개 복호화됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>파일 %n개 복호화됨</numerusform>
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
        <translation>사용법: zeltrane [options] [file...]
암호로 파일을 암호화하고 복호화합니다.

옵션:
  -h, --help     명령줄 옵션 도움말을 표시합니다.
  -v, --version  버전 정보를 표시합니다.

인수:
  file           창에 끌어다 놓은 것처럼 목록에 넣을 파일.

Qt의 설정은 옵션이 아니라 Qt의 환경 변수(QT_QPA_PLATFORM,
QT_SCALE_FACTOR 등)에서 옵니다.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;(%2 --help로 옵션 목록을 볼 수 있습니다)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; 옵션은 값을 받지 않습니다</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>빈 파일 이름은 어떤 파일도 가리키지 않습니다</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>&apos;%1&apos;을(를) 전체 경로로 만들 수 없습니다: 현재 폴더를 알 수 없습니다</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>Wayland 디스플레이 &apos;%1&apos;(WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>X11 디스플레이(DISPLAY가 설정되지 않음)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>X11 디스플레이 &apos;%1&apos;(DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane이 %1에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane은 데스크톱 프로그램이므로 데스크톱 세션이 필요합니다(DISPLAY도 WAYLAND_DISPLAY도 설정되지 않았습니다).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n초 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>약 %n분 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>약 %n시간 남음</numerusform>
        </translation>
    </message>
</context>
</TS>
