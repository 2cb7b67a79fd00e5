// A run on its worker thread as the user sees it: the window keeps turning, a long run shows
// its progress and can be cancelled or cut short by closing the window, a short one shows
// nothing new, and questions still come in list order over the progress window.
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <filesystem>
#include <numeric>

#include "DialogFixture.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"

namespace {

// Far more than any run here gets through before it is cancelled: holes read as zeros.
constexpr std::uintmax_t kHugeFile = std::uintmax_t{8} << 30;

// The progress window of dlg while it is up, else null.
QDialog* ProgressWindowOf(const QWidget& dlg) {
    auto* progress = dlg.findChild<QDialog*>(QStringLiteral("progressWindow"));
    return progress != nullptr && progress->isVisible() ? progress : nullptr;
}

// What a timer on the window's thread saw while a run went on.
struct SDuringRun {
    int ticks = 0;  // timer shots while the run was going
    bool sawProgress = false;
    QString fileName;
    QString fileCount;
    int barValue = -1;
    bool mainBlockedByAModalWindow = false;
    bool controlsDisabled = false;
};

class CProgressTest : public CDialogInFolderTest {
protected:
    // Every name in the folder, sorted.
    QStringList Names() const {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // Calls act once the progress window has been up for a few updates; watches meanwhile.
    void WatchRun(SDuringRun& seen, std::function<void(QDialog*)> act) {
        m_watch.setInterval(10);
        QObject::connect(&m_watch, &QTimer::timeout, [this, &seen, act] {
            ++seen.ticks;
            QDialog* progress = ProgressWindowOf(*m_dlg);
            if (progress == nullptr || m_bActed) {
                return;
            }
            if (!seen.sawProgress) {
                seen.sawProgress = true;
                m_nSeenAt = seen.ticks;
                return;
            }
            if (seen.ticks < m_nSeenAt + 5) {
                return;  // let it show a few updates first
            }
            seen.fileName = Control<QLabel>(*progress, "fileName")->text();
            seen.fileCount = Control<QLabel>(*progress, "fileCount")->text();
            seen.barValue = Control<QProgressBar>(*progress, "bar")->value();
            seen.mainBlockedByAModalWindow = QApplication::activeModalWidget() != nullptr;
            seen.controlsDisabled = !Control<QWidget>(*m_dlg, "controls")->isEnabled();
            m_bActed = true;
            act(progress);
        });
        m_watch.start();
    }

    CModalAnswerer m_answerer;
    QTimer m_watch;
    bool m_bActed = false;
    int m_nSeenAt = 0;
};

struct SCancelWay {
    const char* name;
    std::function<void(QDialog*)> cancel;
};

TEST_F(CProgressTest, ALongRunShowsProgressAndCancelKeepsTheRestListedWithNothingLeft) {
    const SCancelWay ways[] = {
        {"Cancel",
         [](QDialog* p) {
             Control<QDialogButtonBox>(*p, "buttons")->button(QDialogButtonBox::Cancel)->click();
         }},
        {"Escape", [](QDialog* p) { QTest::keyClick(p, Qt::Key_Escape); }},
        {"the close box", [](QDialog* p) { p->close(); }},
    };
    for (const SCancelWay& way : ways) {
        std::vector<std::size_t> all(m_dlg->EntryCount());
        std::iota(all.begin(), all.end(), std::size_t{0});
        m_dlg->RemoveEntries(all);
        for (const QString& name : Names()) {
            ASSERT_TRUE(QFile::remove(m_dir.filePath(name)));
        }
        ASSERT_TRUE(WriteFile(PathOf("first.txt"), "done before"));
        ASSERT_TRUE(WriteFile(PathOf("huge.bin"), ""));
        std::filesystem::resize_file(PathOf("huge.bin"), kHugeFile);
        ASSERT_TRUE(WriteFile(PathOf("after.txt"), "never reached"));
        for (const char* name : {"first.txt", "huge.bin", "after.txt"}) {
            m_dlg->AppendPath(PathOf(name));
        }
        Check("askOverwrite")->setChecked(true);
        Check("deleteSources")->setChecked(false);
        SetPasswords(QStringLiteral("secret"));

        SDuringRun seen;
        m_bActed = false;
        WatchRun(seen, way.cancel);
        QTimer::singleShot(60000, m_dlg.get(), [&] { m_dlg->close(); });  // never hang
        QTest::mouseClick(Button("run"), Qt::LeftButton);
        m_watch.stop();
        m_watch.disconnect();

        EXPECT_TRUE(seen.sawProgress) << way.name;
        EXPECT_GE(seen.ticks, 20) << way.name << ": the window's timers kept firing";
        EXPECT_EQ(seen.fileName, QStringLiteral("huge.bin")) << way.name;
        EXPECT_EQ(seen.fileCount, QStringLiteral("file 2 of 3")) << way.name;
        EXPECT_GE(seen.barValue, 0) << way.name;
        EXPECT_LT(seen.barValue, 1000) << way.name;
        EXPECT_TRUE(seen.controlsDisabled) << way.name << ": the window took no input";
        EXPECT_FALSE(seen.mainBlockedByAModalWindow)
            << way.name << ": closing the main window must reach it";
        EXPECT_TRUE(m_answerer.Unexpected().empty()) << way.name << ": the cancel says nothing";

        EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("huge.bin"), PathOf("after.txt")}))
            << way.name;
        EXPECT_EQ(Names(),
                  (QStringList{QStringLiteral("after.txt"), QStringLiteral("first.txt"),
                               QStringLiteral("first.txt.zlt"), QStringLiteral("huge.bin")}))
            << way.name << ": nothing of the cancelled output is left";
        EXPECT_EQ(ReadFile(PathOf("first.txt.zlt")), ReferenceCipher("done before", "secret"));
        EXPECT_EQ(ProgressWindowOf(*m_dlg), nullptr) << way.name;
        EXPECT_TRUE(Control<QWidget>(*m_dlg, "controls")->isEnabled()) << way.name;
        EXPECT_TRUE(Button("run")->isEnabled()) << way.name << ": entries left, texts match";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << way.name;
        EXPECT_TRUE(m_dlg->isVisible()) << way.name;
    }
}

TEST_F(CProgressTest, AShortRunNeverShowsTheProgressWindow) {
    for (int i = 0; i < 50; ++i) {
        const std::string path = PathOf(("small" + std::to_string(i) + ".txt").c_str());
        ASSERT_TRUE(WriteFile(path, std::string(4096, static_cast<char>('a' + i % 26))));
        m_dlg->AppendPath(path);
    }
    SetPasswords(QStringLiteral("secret"));
    bool sawProgress = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        sawProgress = sawProgress || m_dlg->findChild<QDialog*>("progressWindow") != nullptr;
    });
    watch.start();
    QTest::mouseClick(Button("run"), Qt::LeftButton);
    watch.stop();
    EXPECT_FALSE(sawProgress);
    EXPECT_EQ(m_dlg->findChild<QDialog*>("progressWindow"), nullptr);
    EXPECT_EQ(m_dlg->EntryCount(), 0u);
    EXPECT_EQ(ReadFile(PathOf("small7.txt.zlt")),
              ReferenceCipher(std::string(4096, 'h'), "secret"));
    EXPECT_TRUE(m_answerer.Unexpected().empty());
}

TEST_F(CProgressTest, QuestionsComeInListOrderOverTheProgressWindowAndAreHonoured) {
    ASSERT_TRUE(WriteFile(PathOf("a.txt"), "alpha"));
    ASSERT_TRUE(WriteFile(PathOf("a.txt.zlt"), "keep me"));
    ASSERT_TRUE(WriteFile(PathOf("b.txt"), "bravo"));
    ASSERT_TRUE(WriteFile(PathOf("b.txt.zlt"), "replace me"));
    m_dlg->AppendPath(PathOf("a.txt"));
    m_dlg->AppendPath(PathOf("b.txt"));
    Check("askOverwrite")->setChecked(true);
    SetPasswords(QStringLiteral("secret"));

    struct SAsked {
        QString text;
        bool progressBehind;
    };
    std::vector<SAsked> asked;
    const auto record = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        EXPECT_NE(box, nullptr);
        asked.push_back(
            {box != nullptr ? box->text() : QString(), ProgressWindowOf(*m_dlg) != nullptr});
        return box;
    };
    // The first answer takes longer than the progress window's delay: the window does not come
    // up over the question, but as soon as it is answered, and the next question comes over it.
    m_answerer.Then([&](QWidget* modal) {
        QMessageBox* box = record(modal);
        QTimer::singleShot(900, box, [box] { box->button(QMessageBox::No)->click(); });
    });
    m_answerer.Then([&](QWidget* modal) {
        if (QMessageBox* box = record(modal)) {
            box->button(QMessageBox::Yes)->click();
        }
    });
    QTest::mouseClick(Button("run"), Qt::LeftButton);
    ASSERT_TRUE(m_answerer.Done());
    EXPECT_TRUE(m_answerer.Unexpected().empty());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "Overwrite file \"" + m_dir.path() + "/a.txt.zlt\"?");
    EXPECT_FALSE(asked[0].progressBehind) << "not yet half a second";
    EXPECT_EQ(asked[1].text, "Overwrite file \"" + m_dir.path() + "/b.txt.zlt\"?");
    EXPECT_TRUE(asked[1].progressBehind);
    EXPECT_EQ(ReadFile(PathOf("a.txt.zlt")), "keep me");
    EXPECT_EQ(ReadFile(PathOf("b.txt.zlt")), ReferenceCipher("bravo", "secret"));
    EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("a.txt")}));
    EXPECT_EQ(ProgressWindowOf(*m_dlg), nullptr);
}

TEST(ProgressClose, ClosingTheWindowDuringARunCancelsItThenClosesSavingOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string huge =
        QFile::encodeName(dir.filePath(QStringLiteral("huge.bin"))).toStdString();
    ASSERT_TRUE(WriteFile(huge, ""));
    std::filesystem::resize_file(huge, kHugeFile);
    CCountingSaveDlg dlg;
    dlg.show();
    ASSERT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); }));
    dlg.AppendPath(huge);
    Control<QLineEdit>(dlg, "password")->setText(QStringLiteral("secret"));
    Control<QLineEdit>(dlg, "verify")->setText(QStringLiteral("secret"));
    Control<QCheckBox>(dlg, "deleteSources")->setChecked(true);

    bool closed = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!closed && ProgressWindowOf(dlg) != nullptr) {
            closed = true;
            // As the window system asks: the close reaches the window's own window.
            QCloseEvent close;
            QApplication::sendEvent(dlg.windowHandle(), &close);
        }
    });
    watch.start();
    QTimer::singleShot(60000, &dlg, [&] {  // never hang
        if (QDialog* progress = ProgressWindowOf(dlg)) {
            progress->reject();
        }
    });
    QTest::mouseClick(Control<QPushButton>(dlg, "run"), Qt::LeftButton);
    watch.stop();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(WaitFor([&] { return !dlg.isVisible(); }));
    EXPECT_EQ(dlg.m_nSaved, 1);
    EXPECT_EQ(dlg.EntryCount(), 1u) << "the cancelled entry stays";
    EXPECT_TRUE(FileExists(huge)) << "its source stays";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("huge.bin")});
    const QString settings =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/zeltrane/settings.reg");
    EXPECT_TRUE(ReadFile(QFile::encodeName(settings).toStdString())
                    .find("\"DeleteSources\"=hex(0):01,00,00,00") != std::string::npos);
}

}  // namespace
