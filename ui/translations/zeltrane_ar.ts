<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>كلمة السر غير صالحة.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>تعذّر فتح «⁦%1⁩» للقراءة.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>أأستبدل الملف «⁦%1⁩»؟</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>تعذّر فتح «⁦%1⁩» للكتابة.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>يتعذّر الوصول إلى تدفقات الملف.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>تعذّرت معالجة «⁦%1⁩».</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>تعذّر حذف «⁦%1⁩».</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>كلمة السر لا تفتح «⁦%1⁩».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>«⁦%1⁩» تالف أو غير مكتمل.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>تُقرأ كلمة السر هذه من آخرها كما تُقرأ من أولها، فستبقى الملفات بها غير مشفّرة. اختر كلمة سر أخرى.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>إنه ملف الإدخال نفسه</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>تغيّر الملف أثناء قراءته</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>إنه رابط رمزي؛ وقد أُبقي على هدفه</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>للملف أسماء أخرى</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>عن زلتران</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>كتبه مطوّرو زلتران</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>للمساعدة: اضغط F1</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>مرخّص بموجب رخصة GNU GPL الإصدار 3 أو أحدث</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>لا يوجد أي ضمان، في الحدود التي يسمح بها القانون.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>الملفات المراد تشفيرها/فك تشفيرها:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>كلمة السر المستخدمة:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>ما سيشفّره «تشغيل» أو يفك تشفيره؛ يزيل مفتاح Delete الملفات المحددة</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>اكتب كلمة السر أدناه:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>أكّد كلمة السر أدناه:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>اختر ملفات لإضافتها إلى القائمة</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>أ&amp;ضف ملفات…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>أزل الملفات المحددة من القائمة</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>أ&amp;زل الملف</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;شغّل</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>أغلق زلتران</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ا&amp;خرج</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>اسأل قبل استبدال ملف ناتج موجود</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>اسأل قبل ا&amp;ستبدال ملف</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>احذف كل ملف مصدر حالما يُكتب ناتجه كاملًا</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>احذف ملفات المصدر تلقائيًا</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>استخدم التشفير ال&amp;قوي (يلزم زلتران 2 لفتحه)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>أضف ملفات إلى القائمة</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>كلمتا السر مختلفتان</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>تحتاج كلمة السر إلى 6 بايتات على الأقل</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;صغّر</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>أ&amp;غلق</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>&amp;عن زلتران…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>حدّد الكل</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>امسح القائمة</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>أظهر كلمة السر</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>أخفِ كلمة السر</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>شفّر كل ملف في القائمة أو فك تشفيره</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;من مدير الملفات.&lt;/b&gt; انقر بزر الفأرة الأيمن على الملفات واختر &lt;i&gt;شفّر بزلتران&lt;/i&gt; (للملفات التي لا تنتهي أسماؤها بـ .zlt) أو &lt;i&gt;فك التشفير بزلتران&lt;/i&gt; (لملفات .zlt): يبدأ زلتران والملفات في قائمته والمؤشر في حقل كلمة السر. توجد هذه العناصر في قائمة السياق في Dolphin وNemo وPCManFM-Qt وGNOME Files (مع الحزمة zeltrane-nautilus)، وتحت &lt;i&gt;إرسال إلى&lt;/i&gt; في Thunar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zeltrane Help</source>
        <translation>مساعدة زلتران</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;زلتران&lt;/b&gt; يشفّر الملفات ويفك تشفيرها بكلمة سر.&lt;/p&gt;&lt;p&gt;أضف الملفات بزر &lt;i&gt;أضف ملفات…&lt;/i&gt; أو أفلتها على النافذة، واكتب كلمة السر في الحقلين، ثم اضغط &lt;i&gt;شغّل&lt;/i&gt;. يصبح زر «شغّل» متاحًا حين تحوي القائمة ملفًا ويحوي الحقلان كلمة السر نفسها بطول ستة بايتات على الأقل في UTF-8: يُحسب حرف ASCII العادي أو الرقم بايتًا واحدًا، ومعظم الحروف المشكولة (مثل é) والحروف العربية بايتين، و€ ثلاثة، والرمز التعبيري أربعة.&lt;/p&gt;&lt;p&gt;الملف الذي ينتهي اسمه بـ &lt;b&gt;.zlt&lt;/b&gt; يُفك تشفيره إلى الاسم نفسه دون .zlt؛ وأي ملف آخر يُشفَّر إلى اسمه مضافًا إليه .zlt. يبقى الملف الأصلي كما هو ما لم تطلب غير ذلك. تغادر الملفات التي عولجت القائمة؛ وتبقى الملفات التي فشلت لمحاولة أخرى.&lt;/p&gt;&lt;p&gt;&lt;i&gt;اسأل قبل استبدال ملف&lt;/i&gt;: يسأل قبل استبدال ملف ناتج موجود (مفعّل في البداية).&lt;br&gt;&lt;i&gt;احذف ملفات المصدر تلقائيًا&lt;/i&gt;: يحذف كل مصدر حالما يُكتب ناتجه ويستقر على القرص بأمان (معطّل في البداية).&lt;br&gt;&lt;i&gt;استخدم التشفير القوي (يلزم زلتران 2 لفتحه)&lt;/i&gt;: يشفّر بالصيغة القوية (معطّل في البداية). أما فك التشفير فيتبع دائمًا صيغة الملف.&lt;/p&gt;&lt;p&gt;&lt;b&gt;الصيغتان.&lt;/b&gt; الصيغة الكلاسيكية تصدّ القارئ العابر، وهي ما تفتحه الإصدارات الأقدم والبرامج الأخرى؛ لكنها لا تحمي من أي شخص عازم على قراءة الملف، وكلمة السر الخاطئة تعطي بايتات أخرى لا رسالة خطأ (كلمة السر نفسها تعيد الملف، وكذلك كلمة السر نفسها مكتوبة بالمقلوب). كلمة السر التي تُقرأ من آخرها كما تُقرأ من أولها ستترك الملفات غير مشفّرة، لذا يرفضها التشفير الكلاسيكي. أما الصيغة القوية فتحمي الملف: لا يمكن قراءته دون كلمة السر، وتُبلَّغ كلمة السر الخاطئة أو الملف التالف دون كتابة أي شيء ومع الإبقاء على المصدر. لا يفتح الملفات القوية إلا زلتران 2 وما بعده.&lt;/p&gt;&lt;p&gt;يغلق مفتاح Enter في حقل كلمة السر أو في القائمة البرنامج، وكذلك مفتاح Escape.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>يُشفِّر</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>يفك التشفير</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>يعمل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>أوقف التشغيل بعد هذه الكتلة</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>يُلغي…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>الملف %L1 من %L2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>‏%1 من %2</translation>
    </message>
    <message>
        <source>%1 – %2 %</source>
        <translation>%1 – %L2٪</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>weak</source>
        <translation>ضعيفة</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>مقبولة</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>قوية</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>قوة كلمة السر: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RunEnd</name>
    <message>
        <source>Cancelled: %1</source>
        <translation>أُلغي: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>أُنجز %1 من أصل لا شيء</numerusform>
            <numerusform>أُنجز %1 من ملف واحد</numerusform>
            <numerusform>أُنجز %1 من ملفين</numerusform>
            <numerusform>أُنجز %1 من %Ln ملفات</numerusform>
            <numerusform>أُنجز %1 من %Ln ملفًا</numerusform>
            <numerusform>أُنجز %1 من %Ln ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>لم يفشل أي ملف</numerusform>
            <numerusform>فشل ملف واحد</numerusform>
            <numerusform>فشل ملفان</numerusform>
            <numerusform>فشلت %Ln ملفات</numerusform>
            <numerusform>فشل %Ln ملفًا</numerusform>
            <numerusform>فشل %Ln ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>لم يفشل أي ملف</numerusform>
            <numerusform>فشل ملف واحد</numerusform>
            <numerusform>فشل ملفان</numerusform>
            <numerusform>فشلت %Ln ملفات</numerusform>
            <numerusform>فشل %Ln ملفًا</numerusform>
            <numerusform>فشل %Ln ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>لم يُستبدل أي ملف</numerusform>
            <numerusform>لم يُستبدل ملف واحد</numerusform>
            <numerusform>لم يُستبدل ملفان</numerusform>
            <numerusform>لم تُستبدل %Ln ملفات</numerusform>
            <numerusform>لم يُستبدل %Ln ملفًا</numerusform>
            <numerusform>لم يُستبدل %Ln ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>لم يُستبدل أي ملف</numerusform>
            <numerusform>لم يُستبدل ملف واحد</numerusform>
            <numerusform>لم يُستبدل ملفان</numerusform>
            <numerusform>لم تُستبدل %Ln ملفات</numerusform>
            <numerusform>لم يُستبدل %Ln ملفًا</numerusform>
            <numerusform>لم يُستبدل %Ln ملف</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files encrypted</source>
        <translation>
            <numerusform>لم يُشفَّر أي ملف</numerusform>
            <numerusform>شُفِّر ملف واحد</numerusform>
            <numerusform>شُفِّر ملفان</numerusform>
            <numerusform>شُفِّرت %Ln ملفات</numerusform>
            <numerusform>شُفِّر %Ln ملفًا</numerusform>
            <numerusform>شُفِّر %Ln ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>لم يُفكّ تشفير أي ملف</numerusform>
            <numerusform>فُكّ تشفير ملف واحد</numerusform>
            <numerusform>فُكّ تشفير ملفين</numerusform>
            <numerusform>فُكّ تشفير %Ln ملفات</numerusform>
            <numerusform>فُكّ تشفير %Ln ملفًا</numerusform>
            <numerusform>فُكّ تشفير %Ln ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>لم يُفكّ تشفير أي ملف</numerusform>
            <numerusform>فُكّ تشفير ملف واحد</numerusform>
            <numerusform>فُكّ تشفير ملفين</numerusform>
            <numerusform>فُكّ تشفير %Ln ملفات</numerusform>
            <numerusform>فُكّ تشفير %Ln ملفًا</numerusform>
            <numerusform>فُكّ تشفير %Ln ملف</numerusform>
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
        <translation>الاستخدام: zeltrane [خيارات] [ملف...]
يشفّر الملفات ويفك تشفيرها بكلمة سر.

الخيارات:
  -h, --help     يعرض المساعدة عن خيارات سطر الأوامر.
  -v, --version  يعرض معلومات الإصدار.

المعاملات:
  file           ملفات توضع في القائمة كأنها أُفلتت على النافذة.

تأتي إعدادات Qt من متغيرات البيئة الخاصة به (QT_QPA_PLATFORM و
QT_SCALE_FACTOR و...)، لا من الخيارات.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>خيار غير معروف &apos;%1&apos; (يسرد %2 --help الخيارات)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>الخيار &apos;%1&apos; لا يأخذ قيمة</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>اسم الملف الفارغ لا يسمّي أي ملف</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>يتعذّر جعل &apos;%1&apos; مسارًا كاملًا: المجلد الحالي غير معروف</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>شاشة Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>شاشة X11 (لم يُضبط DISPLAY)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>شاشة X11 «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 ولا %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>يتعذّر على زلتران الوصول إلى %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>زلتران برنامج لسطح المكتب ويحتاج إلى جلسة سطح مكتب (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>لم تبقَ أي ثانية</numerusform>
            <numerusform>بقيت ثانية واحدة</numerusform>
            <numerusform>بقيت ثانيتان</numerusform>
            <numerusform>بقيت %Ln ثوانٍ</numerusform>
            <numerusform>بقيت %Ln ثانية</numerusform>
            <numerusform>بقيت %Ln ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>بقيت أقل من دقيقة</numerusform>
            <numerusform>بقيت دقيقة واحدة تقريبًا</numerusform>
            <numerusform>بقيت دقيقتان تقريبًا</numerusform>
            <numerusform>بقيت %Ln دقائق تقريبًا</numerusform>
            <numerusform>بقيت %Ln دقيقة تقريبًا</numerusform>
            <numerusform>بقيت %Ln دقيقة تقريبًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>بقيت أقل من ساعة</numerusform>
            <numerusform>بقيت ساعة واحدة تقريبًا</numerusform>
            <numerusform>بقيت ساعتان تقريبًا</numerusform>
            <numerusform>بقيت %Ln ساعات تقريبًا</numerusform>
            <numerusform>بقيت %Ln ساعة تقريبًا</numerusform>
            <numerusform>بقيت %Ln ساعة تقريبًا</numerusform>
        </translation>
    </message>
</context>
</TS>
