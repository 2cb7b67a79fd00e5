<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BatchMessages</name>
    <message>
        <source>Invalid password.</source>
        <translation>Geçersiz parola.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for input.</source>
        <translation>“%1” okumak için açılamadı.</translation>
    </message>
    <message>
        <source>Overwrite file &quot;%1&quot;?</source>
        <translation>“%1” dosyasının üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; for output.</source>
        <translation>“%1” yazmak için açılamadı.</translation>
    </message>
    <message>
        <source>Unable to access file streams.</source>
        <translation>Dosya akışlarına erişilemiyor.</translation>
    </message>
    <message>
        <source>Unable to process &quot;%1&quot;.</source>
        <translation>“%1” işlenemiyor.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>“%1” silinemedi.</translation>
    </message>
    <message>
        <source>The password does not open &quot;%1&quot;.</source>
        <translation>Parola “%1” dosyasını açmıyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete.</source>
        <translation>“%1” hasarlı ya da eksik.</translation>
    </message>
    <message>
        <source>This password reads the same backwards, so it would leave the files unencrypted. Choose another password.</source>
        <translation>Bu parola tersten de aynı okunuyor; bu yüzden dosyaları şifrelenmemiş bırakır. Başka bir parola seçin.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Normal bir dosya değil</translation>
    </message>
    <message>
        <source>It is the input file itself</source>
        <translation>Girdi dosyasının kendisi</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Dosya okunurken değişti</translation>
    </message>
    <message>
        <source>It is a symbolic link; its target was kept</source>
        <translation>Sembolik bağlantı; hedefi korundu</translation>
    </message>
    <message>
        <source>The file has other names</source>
        <translation>Dosyanın başka adları var</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Zeltrane</source>
        <translation>Zeltrane Hakkında</translation>
    </message>
    <message>
        <source>Written by the Zeltrane developers</source>
        <translation>Zeltrane geliştiricileri tarafından yazıldı</translation>
    </message>
    <message>
        <source>Help: press F1</source>
        <translation>Yardım: F1&apos;e basın</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL version 3 or later</source>
        <translation>GNU GPL sürüm 3 veya sonrası altında lisanslanmıştır</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Yasaların izin verdiği ölçüde HİÇBİR GARANTİ yoktur.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>CFileCipherDlg</name>
    <message>
        <source>Files to encrypt/decrypt:</source>
        <translation>Şifrelenecek/şifresi çözülecek dosyalar:</translation>
    </message>
    <message>
        <source>Password to use:</source>
        <translation>Kullanılacak parola:</translation>
    </message>
    <message>
        <source>What Run will encrypt or decrypt; Delete removes the selected files</source>
        <translation>“Çalıştır”ın şifreleyeceği ya da şifresini çözeceği dosyalar; Delete seçili dosyaları kaldırır</translation>
    </message>
    <message>
        <source>Type your password below:</source>
        <translation>Parolanızı aşağıya yazın:</translation>
    </message>
    <message>
        <source>Verify your password below:</source>
        <translation>Parolanızı aşağıda doğrulayın:</translation>
    </message>
    <message>
        <source>Choose files to add to the list</source>
        <translation>Listeye eklenecek dosyaları seçer</translation>
    </message>
    <message>
        <source>&amp;Add files...</source>
        <translation>Dosya &amp;ekle…</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Seçili dosyaları listeden kaldırır</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>Dosyayı &amp;kaldır</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Ç&amp;alıştır</translation>
    </message>
    <message>
        <source>Close Zeltrane</source>
        <translation>Zeltrane&apos;i kapatır</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Ask before an existing output file is replaced</source>
        <translation>Var olan bir çıktı dosyası değiştirilmeden önce sorar</translation>
    </message>
    <message>
        <source>Ask before &amp;overwriting a file</source>
        <translation>Bir dosyanın &amp;üzerine yazmadan önce sor</translation>
    </message>
    <message>
        <source>Delete each source file once its output is written in full</source>
        <translation>Her kaynak dosyayı, çıktısı tamamen yazılır yazılmaz siler</translation>
    </message>
    <message>
        <source>Automatically delete source files</source>
        <translation>Kaynak dosyaları otomatik olarak sil</translation>
    </message>
    <message>
        <source>Use &amp;strong encryption (needs Zeltrane 2 to open)</source>
        <translation>&amp;Güçlü şifreleme kullan (açmak için Zeltrane 2 gerekir)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Listeye dosya ekleyin</translation>
    </message>
    <message>
        <source>The passwords differ</source>
        <translation>Parolalar farklı</translation>
    </message>
    <message>
        <source>The password needs at least 6 bytes</source>
        <translation>Parola en az 6 bayt olmalı</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Simge durumuna küçült</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;About Zeltrane...</source>
        <translation>Zeltrane &amp;Hakkında…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Listeyi temizle</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Parolayı göster</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Parolayı gizle</translation>
    </message>
    <message>
        <source>Encrypt or decrypt every listed file</source>
        <translation>Listedeki her dosyayı şifreler ya da şifresini çözer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zeltrane Help</source>
        <translation>Zeltrane Yardımı</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; encrypts and decrypts files with a password.&lt;/p&gt;&lt;p&gt;Add files with &lt;i&gt;Add files...&lt;/i&gt; or drop them on the window, type the password in both boxes and press &lt;i&gt;Run&lt;/i&gt;. Run can be pressed once the list holds a file and both boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or digit counts one, most accented letters (such as é) two, € three and an emoji four.&lt;/p&gt;&lt;p&gt;A file whose name ends in &lt;b&gt;.zlt&lt;/b&gt; is decrypted into the same name without .zlt; any other file is encrypted into its name with .zlt added. The original file is left as it was unless you ask otherwise. Files that were processed leave the list; files that failed stay for another try.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Ask before overwriting a file&lt;/i&gt;: asks before an existing output file is replaced (on at first).&lt;br&gt;&lt;i&gt;Automatically delete source files&lt;/i&gt;: deletes each source once its output is written and safely on disk (off at first).&lt;br&gt;&lt;i&gt;Use strong encryption (needs Zeltrane 2 to open)&lt;/i&gt;: encrypts in the strong format (off at first). Decrypting always follows what the file is.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The two formats.&lt;/b&gt; The classic format keeps out a casual reader and is what older versions and other programs open; it is no protection against anyone determined to read the file, and a wrong password gives other bytes, not an error (the same password turns the file back, and so does that password written backwards). A password that reads the same backwards would leave the files unencrypted, so classic encryption refuses it. The strong format protects the file: without the password it cannot be read, and a wrong password or a damaged file is told, with nothing written and the source kept. Only Zeltrane 2 and later open strong files.&lt;/p&gt;&lt;p&gt;Enter in a password box or on the list closes the program, as does Escape.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zeltrane&lt;/b&gt; dosyaları bir parolayla şifreler ve şifrelerini çözer.&lt;/p&gt;&lt;p&gt;Dosyaları &lt;i&gt;Dosya ekle…&lt;/i&gt; ile ekleyin ya da pencereye bırakın, parolayı iki kutuya da yazın ve &lt;i&gt;Çalıştır&lt;/i&gt;&apos;a basın. “Çalıştır”a, listede bir dosya olduğunda ve iki kutuda da UTF-8&apos;de en az altı baytlık aynı parola bulunduğunda basılabilir: düz bir ASCII harfi ya da rakam bir, aksanlı harflerin çoğu (é gibi) ve ç, ğ, ı, ö, ş, ü iki, € üç ve bir emoji dört sayılır.&lt;/p&gt;&lt;p&gt;Adı &lt;b&gt;.zlt&lt;/b&gt; ile biten bir dosyanın şifresi, .zlt olmadan aynı ada çözülür; başka her dosya, adına .zlt eklenerek şifrelenir. Aksini istemediğiniz sürece özgün dosya olduğu gibi kalır. İşlenen dosyalar listeden çıkar; başarısız olanlar yeni bir deneme için kalır.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Bir dosyanın üzerine yazmadan önce sor&lt;/i&gt;: var olan bir çıktı dosyası değiştirilmeden önce sorar (başta açık).&lt;br&gt;&lt;i&gt;Kaynak dosyaları otomatik olarak sil&lt;/i&gt;: her kaynağı, çıktısı yazılıp diske güvenle kaydedilir kaydedilmez siler (başta kapalı).&lt;br&gt;&lt;i&gt;Güçlü şifreleme kullan (açmak için Zeltrane 2 gerekir)&lt;/i&gt;: güçlü biçimde şifreler (başta kapalı). Şifre çözme her zaman dosyanın biçimini izler.&lt;/p&gt;&lt;p&gt;&lt;b&gt;İki biçim.&lt;/b&gt; Klasik biçim meraklı bir okuyucuyu uzak tutar; eski sürümler ve başka programlar bu biçimi açar. Dosyayı okumaya kararlı birine karşı koruma sağlamaz ve yanlış bir parola hata değil başka baytlar verir (aynı parola dosyayı geri getirir, o parolanın tersten yazılışı da öyle). Tersten de aynı okunan bir parola dosyaları şifrelenmemiş bırakacağı için klasik şifreleme onu reddeder. Güçlü biçim dosyayı korur: parola olmadan okunamaz; yanlış bir parola ya da hasarlı bir dosya bildirilir, hiçbir şey yazılmaz ve kaynak korunur. Güçlü dosyaları yalnızca Zeltrane 2 ve sonrası açar.&lt;/p&gt;&lt;p&gt;Bir parola kutusunda ya da listede Enter, Escape gibi programı kapatır.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;From the file manager.&lt;/b&gt; Right-click files and choose &lt;i&gt;Encrypt with Zeltrane&lt;/i&gt; (files not ending in .zlt) or &lt;i&gt;Decrypt with Zeltrane&lt;/i&gt; (.zlt files): Zeltrane starts with them listed and the cursor in the password box. The entries are in the context menu of Dolphin, Nemo, PCManFM-Qt and GNOME Files (with the zeltrane-nautilus package), and under &lt;i&gt;Send To&lt;/i&gt; in Thunar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Dosya yöneticisinden.&lt;/b&gt; Dosyalara sağ tıklayıp &lt;i&gt;Zeltrane ile şifrele&lt;/i&gt; (.zlt ile bitmeyen dosyalar) ya da &lt;i&gt;Zeltrane ile şifre çöz&lt;/i&gt; (.zlt dosyaları) seçeneğini seçin: Zeltrane bu dosyalar listede ve imleç parola kutusundayken açılır. Bu ögeler Dolphin, Nemo, PCManFM-Qt ve GNOME Dosyalar&apos;ın (zeltrane-nautilus paketiyle) sağ tık menüsünde, Thunar&apos;da ise &lt;i&gt;Gönder&lt;/i&gt; altındadır.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Şifreleniyor</translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Şifre çözülüyor</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Stop the run after this block</source>
        <translation>İşlemi bu bloktan sonra durdurur</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>İptal ediliyor…</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation>Dosya %1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 – %2 %</source>
        <translation>%1 – %%2</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>weak</source>
        <translation>zayıf</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>orta</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>güçlü</translation>
    </message>
    <message>
        <source>Password strength: %1</source>
        <translation>Parola gücü: %1</translation>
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
        <translation>İptal edildi: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files done</source>
        <translation>
            <numerusform>%n dosyadan %1 tanesi bitti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed</source>
        <translation>
            <numerusform>%n dosya başarısız oldu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n başarısız</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not replaced</source>
        <translation>
            <numerusform>%n dosya değiştirilmedi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not replaced</source>
        <translation>
            <numerusform>%n değiştirilmedi</numerusform>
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
            <numerusform>%n dosya şifrelendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted</source>
        <translation>
            <numerusform>%n dosyanın şifresi çözüldü</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files decrypted</source>
        <translation>
            <numerusform>%n dosyanın şifresi çözüldü</numerusform>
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
        <translation>Kullanım: zeltrane [seçenekler] [dosya...]
Dosyaları bir parolayla şifreler ve şifrelerini çözer.

Seçenekler:
  -h, --help     Komut satırı seçeneklerinin yardımını gösterir.
  -v, --version  Sürüm bilgisini gösterir.

Argümanlar:
  file           Pencereye bırakılmış gibi listeye konacak dosyalar.

Qt&apos;nin ayarları seçeneklerden değil, ortam değişkenlerinden gelir
(QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...).
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (%2 --help lists the options)</source>
        <translation>bilinmeyen seçenek “%1” (%2 --help seçenekleri listeler)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>“%1” seçeneği değer almaz</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>boş bir dosya adı hiçbir dosyayı adlandırmaz</translation>
    </message>
    <message>
        <source>cannot make &apos;%1&apos; a full path: the current folder is unknown</source>
        <translation>“%1” tam bir yola dönüştürülemiyor: geçerli klasör bilinmiyor</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (WAYLAND_DISPLAY)</source>
        <translation>Wayland ekranı “%1” (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>an X11 display (DISPLAY is not set)</source>
        <translation>bir X11 ekranı (DISPLAY ayarlı değil)</translation>
    </message>
    <message>
        <source>the X11 display &quot;%1&quot; (DISPLAY)</source>
        <translation>X11 ekranı “%1” (DISPLAY)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Zeltrane cannot reach %1.</source>
        <translation>Zeltrane şuna ulaşamıyor: %1.</translation>
    </message>
    <message>
        <source>Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zeltrane bir masaüstü programıdır ve bir masaüstü oturumu gerektirir (ne DISPLAY ne de WAYLAND_DISPLAY ayarlı).</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n saniye kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Yaklaşık %n dakika kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Yaklaşık %n saat kaldı</numerusform>
        </translation>
    </message>
</context>
</TS>
