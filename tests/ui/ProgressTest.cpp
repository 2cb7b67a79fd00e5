// A run on its worker thread as the user sees it: the window keeps turning and takes no input,
// a long run shows its progress and can be cancelled or cut short by closing the window, a
// short one shows nothing new, and questions still come in list order over the progress window.
#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "AccessibleEvents.h"
#include "DialogFixture.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"
#include "ui/ProgressWindow.h"

namespace {

// Far more than any run here gets through before it is cancelled: holes read as zeros.
constexpr std::uintmax_t kHugeFile = std::uintmax_t{8} << 30;

// The progress window while it is up, else null.
QDialog* ProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("progressWindow") && w->isVisible()) {
            return qobject_cast<QDialog*>(w);
        }
    }
    return nullptr;
}

QPushButton* CancelOf(QDialog& progress) {
    return Control<QDialogButtonBox>(progress, "buttons")->button(QDialogButtonBox::Cancel);
}

QString AccessibleText(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    return accessible != nullptr ? accessible->text(what) : QStringLiteral("<none>");
}

// What a timer on the window's thread saw while a run went on.
struct SDuringRun {
    int ticks = 0;  // timer shots while the run was going
    bool sawProgress = false;
    QString title;
    QString fileName;
    QString fileCount;
    QString bytes;
    QString barName;
    QString barRange;
    QString barText;
    bool transientForMain = false;
    bool mainBlockedByAModalWindow = false;
    bool mainDisabled = false;
    QString cancelAfterPress;
    qint64 goneMs = -1;  // from the press of Cancel to the progress window gone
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
            QDialog* progress = ProgressWindow();
            if (m_bActed) {
                if (progress == nullptr && seen.goneMs < 0) {
                    seen.goneMs = m_sinceAct.elapsed();
                }
                return;
            }
            if (progress == nullptr) {
                return;
            }
            if (!seen.sawProgress) {
                seen.sawProgress = true;
                m_nSeenAt = seen.ticks;
                return;
            }
            if (seen.ticks < m_nSeenAt + 5 ||
                !Control<QLabel>(*progress, "bytes")->text().contains(QStringLiteral(" of "))) {
                return;  // let it show a few updates first, and the run's size
            }
            seen.title = progress->windowTitle();
            seen.fileName = Control<QLabel>(*progress, "fileName")->text();
            seen.fileCount = Control<QLabel>(*progress, "fileCount")->text();
            seen.bytes = Control<QLabel>(*progress, "bytes")->text();
            auto* bar = Control<QProgressBar>(*progress, "bar");
            seen.barName = AccessibleText(bar, QAccessible::Name);
            // A screen reader reads the value against its range: out of 100, a percentage.
            if (QAccessibleValueInterface* value =
                    QAccessible::queryAccessibleInterface(bar)->valueInterface()) {
                seen.barRange = value->minimumValue().toString() + QStringLiteral("..") +
                                value->maximumValue().toString();
            }
            seen.barText = bar->text();
            seen.transientForMain =
                progress->windowHandle()->transientParent() == m_dlg->windowHandle();
            seen.mainBlockedByAModalWindow = QApplication::activeModalWidget() != nullptr;
            seen.mainDisabled = !m_dlg->isEnabled();
            m_bActed = true;
            m_sinceAct.start();
            act(progress);
            seen.cancelAfterPress = CancelOf(*progress)->text();
        });
        m_watch.start();
    }

    CModalAnswerer m_answerer;
    QTimer m_watch;
    bool m_bActed = false;
    int m_nSeenAt = 0;
    QElapsedTimer m_sinceAct;
};

struct SCancelWay {
    const char* name;
    std::function<void(QDialog*)> cancel;
};

TEST_F(CProgressTest, ALongRunShowsProgressAndCancelKeepsTheRestListedWithNothingLeft) {
    const SCancelWay ways[] = {
        {"Cancel", [](QDialog* p) { QTest::mouseClick(CancelOf(*p), Qt::LeftButton); }},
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
        ASSERT_TRUE(ClickRunAndWait(*m_dlg)) << way.name;
        QTest::qWait(30);  // the watch sees the window gone
        m_watch.stop();
        m_watch.disconnect();

        EXPECT_TRUE(seen.sawProgress) << way.name;
        EXPECT_GE(seen.ticks, 20) << way.name << ": the window's timers kept firing";
        EXPECT_TRUE(seen.title.startsWith(QStringLiteral("Encrypting \u2013 "))) << way.name;
        EXPECT_TRUE(seen.title.endsWith(QStringLiteral(" %"))) << seen.title.toStdString();
        EXPECT_EQ(seen.fileName, QStringLiteral("huge.bin")) << way.name;
        EXPECT_EQ(seen.fileCount, QStringLiteral("File 2 of 3")) << way.name;
        // The run's total in the user's units: 8 GiB and the small files' 24 bytes.
        EXPECT_TRUE(seen.bytes.endsWith(
            QStringLiteral(" of ") +
            QLocale().formattedDataSize(static_cast<qint64>(kHugeFile + 24), 1)))
            << seen.bytes.toStdString();
        EXPECT_EQ(seen.barName, QStringLiteral("Progress")) << way.name;
        EXPECT_EQ(seen.barRange, QStringLiteral("0..100")) << way.name;
        EXPECT_TRUE(seen.barText.endsWith(QStringLiteral(" %"))) << seen.barText.toStdString();
        EXPECT_TRUE(seen.title.endsWith(QStringLiteral(" \u2013 ") + seen.barText))
            << "title and bar read the same";
        EXPECT_TRUE(seen.transientForMain) << way.name;
        EXPECT_EQ(seen.cancelAfterPress, QStringLiteral("Cancelling\u2026")) << way.name;
        EXPECT_TRUE(seen.mainDisabled) << way.name << ": the window took no input";
        EXPECT_FALSE(seen.mainBlockedByAModalWindow)
            << way.name << ": closing the main window must reach it";
        EXPECT_GE(seen.goneMs, 0) << way.name;
        // A loaded machine is slow; the benchmark measures the real time (goal 0.1 s).
        EXPECT_LT(seen.goneMs, 5000) << way.name;
        EXPECT_TRUE(m_answerer.Unexpected().empty()) << way.name << ": the cancel says nothing";

        EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("huge.bin"), PathOf("after.txt")}))
            << way.name;
        EXPECT_EQ(Names(),
                  (QStringList{QStringLiteral("after.txt"), QStringLiteral("first.txt"),
                               QStringLiteral("first.txt.zlt"), QStringLiteral("huge.bin")}))
            << way.name << ": nothing of the cancelled output is left";
        EXPECT_EQ(ReadFile(PathOf("first.txt.zlt")), ReferenceCipher("done before", "secret"));
        EXPECT_EQ(ProgressWindow(), nullptr) << way.name;
        EXPECT_TRUE(m_dlg->isEnabled()) << way.name;
        EXPECT_TRUE(Button("run")->isEnabled()) << way.name << ": entries left, texts match";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << way.name;
        EXPECT_TRUE(m_dlg->isVisible()) << way.name;
        EXPECT_EQ(Control<QLabel>(*m_dlg, "hint")->text(),
                  QStringLiteral("Cancelled: 1 of 3 files done"))
            << way.name << ": what was done before the cancel";
    }
}

// Cancel gives the window back as soon as the run has seen it: the cancelled output is freed
// meanwhile, and until the run has ended nothing can leave the list nor start a run.
TEST_F(CProgressTest, AfterCancelTheWindowTakesInputAtOnce) {
    ASSERT_TRUE(WriteFile(PathOf("huge.bin"), ""));
    std::filesystem::resize_file(PathOf("huge.bin"), kHugeFile);
    m_dlg->AppendPath(PathOf("huge.bin"));
    SetPasswords(QStringLiteral("secret"));
    List()->setCurrentRow(0);
    qint64 enabledMs = -1;
    bool tidying = false;
    bool guardedWhileTidying = false;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (m_bActed && enabledMs < 0 && m_dlg->isEnabled()) {
            enabledMs = m_sinceAct.elapsed();
            tidying = m_dlg->IsRunning();
            guardedWhileTidying = !Button("removeFile")->isEnabled() && !Button("run")->isEnabled();
        }
    });
    poll.start();
    SDuringRun seen;
    WatchRun(seen, [](QDialog* p) { QTest::mouseClick(CancelOf(*p), Qt::LeftButton); });
    QTimer::singleShot(60000, m_dlg.get(), [&] { m_dlg->close(); });  // never hang
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    poll.stop();
    m_watch.stop();
    ASSERT_TRUE(seen.sawProgress);
    ASSERT_GE(enabledMs, 0);
    // A loaded machine is slow; the benchmark measures the real time (goal 0.1 s).
    EXPECT_LT(enabledMs, 5000);
    if (tidying) {
        EXPECT_TRUE(guardedWhileTidying) << "Remove file and Run wait for the run's end";
    }
    EXPECT_EQ(Control<QLabel>(*m_dlg, "hint")->text(),
              QStringLiteral("Cancelled: 0 of 1 file done"));
    EXPECT_TRUE(Button("removeFile")->isEnabled());
    EXPECT_TRUE(Button("run")->isEnabled());
    QTest::keyClicks(Edit("password"), QStringLiteral("x"));
    EXPECT_EQ(Edit("password")->text(), QStringLiteral("secretx")) << "the window takes keys";
    EXPECT_EQ(Paths(), std::vector<std::string>{PathOf("huge.bin")});
}

// A tiny run whose question waited long for its answer is over at once afterwards: it shows
// no progress window at any time.
TEST_F(CProgressTest, NoProgressWindowAfterAQuestionOnATinyRun) {
    ASSERT_TRUE(WriteFile(PathOf("a.txt"), std::string(93, 'a')));
    ASSERT_TRUE(WriteFile(PathOf("a.txt.zlt"), "old"));
    m_dlg->AppendPath(PathOf("a.txt"));
    Check("askOverwrite")->setChecked(true);
    SetPasswords(QStringLiteral("secret"));
    bool progressSeen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] { progressSeen |= ProgressWindow() != nullptr; });
    poll.start();
    m_answerer.Then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTimer::singleShot(900, box, [box] { box->button(QMessageBox::Yes)->click(); });
    });
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    for (int i = 0; i < 3 && !progressSeen; ++i) {
        QTest::qWait(200);  // no progress window comes after the run either
    }
    EXPECT_TRUE(m_answerer.Done());
    EXPECT_FALSE(progressSeen);
    EXPECT_EQ(ReadFile(PathOf("a.txt.zlt")), ReferenceCipher(std::string(93, 'a'), "secret"));
}

// What a screen reader finds in the progress window mid-run: the labels are named by what they
// show and described by their captions; the bytes line is told at most twice a second, and the
// title, changed at most four times a second, always reads as the bar does.
TEST_F(CProgressTest, AScreenReaderHearsTheFileAndTheTimeLeft) {
    if (!CAccessibleEvents::Sent()) {
        GTEST_SKIP() << "accessibility events are sent on X with the bridge on: ui.Accessibility";
    }
    ASSERT_TRUE(WriteFile(PathOf("huge.bin"), ""));
    std::filesystem::resize_file(PathOf("huge.bin"), kHugeFile);
    m_dlg->AppendPath(PathOf("huge.bin"));
    SetPasswords(QStringLiteral("secret"));
    Check("strongEncryption")->setChecked(false);
    QTimer::singleShot(120000, m_dlg.get(), [&] { m_dlg->close(); });  // never hang
    QTest::mouseClick(Button("run"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return ProgressWindow() != nullptr; }));
    QDialog* progress = ProgressWindow();
    auto* timeLeft = Control<QLabel>(*progress, "timeLeft");
    ASSERT_TRUE(WaitFor([&] { return !timeLeft->text().isEmpty(); }, 30000));

    auto* fileName = Control<QLabel>(*progress, "fileName");
    EXPECT_EQ(AccessibleText(fileName, QAccessible::Name), QStringLiteral("huge.bin"));
    EXPECT_EQ(AccessibleText(fileName, QAccessible::Description), QStringLiteral("File"));
    EXPECT_TRUE(AccessibleText(timeLeft, QAccessible::Name).endsWith(QStringLiteral(" left")))
        << AccessibleText(timeLeft, QAccessible::Name).toStdString();
    EXPECT_EQ(AccessibleText(timeLeft, QAccessible::Description), QStringLiteral("Time left"));

    auto* bytes = Control<QLabel>(*progress, "bytes");
    auto* bar = Control<QProgressBar>(*progress, "bar");
    int titles = 0;
    int titlesOffTheBar = 0;
    QObject::connect(progress, &QWidget::windowTitleChanged, [&](const QString& title) {
        ++titles;
        titlesOffTheBar += title.endsWith(QStringLiteral(" %1 %").arg(bar->value())) ? 0 : 1;
    });
    int bytesTexts = 0;
    QString lastBytes = bytes->text();
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (bytes->text() != lastBytes) {
            lastBytes = bytes->text();
            ++bytesTexts;
        }
    });
    CAccessibleEvents events;
    watch.start();
    QElapsedTimer measured;
    measured.start();
    QTest::qWait(2000);
    const double seconds = static_cast<double>(measured.elapsed()) / 1000;
    watch.stop();
    const int told = events.Count(bytes, QAccessible::NameChanged);
    EXPECT_GE(told, 1) << "the bytes line was told";
    EXPECT_LT(told / seconds, 3.0) << told << " in " << seconds << " s";
    EXPECT_GT(bytesTexts, told) << "the line itself changes more often than it is told";
    EXPECT_EQ(AccessibleText(bytes, QAccessible::Name).isEmpty(), false);
    EXPECT_LE(titles / seconds, 4.5) << titles << " titles in " << seconds << " s";
    EXPECT_EQ(titlesOffTheBar, 0);
    QTest::mouseClick(CancelOf(*progress), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !m_dlg->IsRunning(); }, 60000));
}

TEST_F(CProgressTest, TheTitleSaysWhatTheRunDoes) {
    struct SWork {
        std::vector<const char*> names;
        QString title;
    };
    const SWork works[] = {
        {{"a.bin.zlt"}, QStringLiteral("Decrypting \u2013 ")},
        {{"b.bin", "c.bin.zlt"}, QStringLiteral("Working \u2013 ")},
    };
    for (const SWork& work : works) {
        m_dlg->OnClearList();
        for (const char* name : work.names) {
            ASSERT_TRUE(WriteFile(PathOf(name), ""));
            std::filesystem::resize_file(PathOf(name), kHugeFile);
            m_dlg->AppendPath(PathOf(name));
        }
        Check("askOverwrite")->setChecked(false);
        SetPasswords(QStringLiteral("secret"));
        QString title;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Once the run's size is known, the title tells how far the run is.
            if (QDialog* progress = ProgressWindow();
                progress != nullptr && title.isEmpty() &&
                progress->windowTitle().contains(QStringLiteral(" \u2013 "))) {
                title = progress->windowTitle();
                progress->reject();
            }
        });
        watch.start();
        ASSERT_TRUE(ClickRunAndWait(*m_dlg));
        EXPECT_TRUE(title.startsWith(work.title)) << title.toStdString();
        for (const char* name : work.names) {
            ASSERT_TRUE(QFile::remove(QString::fromStdString(PathOf(name))));
        }
    }
}

// The run's size is 0 until it is taken, a moment into the run, and a file that grows as it is
// read outruns it: the window never tells a total below what is done, nor a percentage of it.
TEST(ProgressWindow, TellsOnlyTheBytesDoneUntilTheSizeCoversThem) {
    const std::vector<std::string> paths = {"/some/where/a.bin"};
    CProgressWindow window(ERunWork::kEncrypting);
    const QLocale locale;
    const auto size = [&](std::uint64_t bytes) {
        return locale.formattedDataSize(static_cast<qint64>(bytes), 1);
    };
    const struct {
        const char* why;
        std::uint64_t done;
        std::uint64_t total;
        QString bytes;
        QString title;
    } steps[] = {
        {"size not yet taken", 48u << 20, 0, size(48u << 20), QStringLiteral("Encrypting")},
        {"size taken", 50u << 20, 200u << 20, size(50u << 20) + " of " + size(200u << 20),
         QStringLiteral("Encrypting \u2013 25 %")},
        {"the file grew past it", 300u << 20, 200u << 20, size(300u << 20),
         QStringLiteral("Encrypting \u2013 25 %")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        SBatchProgress progress;
        progress.entryCount = 1;
        progress.fileDone = step.done;
        progress.runDone = step.done;
        progress.runSize = step.total;
        window.Show(progress, paths, -1);
        EXPECT_EQ(Control<QLabel>(window, "bytes")->text(), step.bytes);
        EXPECT_EQ(window.windowTitle(), step.title);
    }
}

TEST_F(CProgressTest, AShortRunNeverShowsTheProgressWindowAndKeepsNoInputForLater) {
    for (int i = 0; i < 50; ++i) {
        const std::string path = PathOf(("small" + std::to_string(i) + ".txt").c_str());
        ASSERT_TRUE(WriteFile(path, std::string(4096, static_cast<char>('a' + i % 26))));
        m_dlg->AppendPath(path);
    }
    SetPasswords(QStringLiteral("secret"));
    bool sawProgress = false;
    bool typedDuringRun = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        sawProgress = sawProgress || ProgressWindow() != nullptr;
        if (m_dlg->IsRunning() && !typedDuringRun) {
            // Keys and a click while the run goes on: none of them counts, now or later.
            typedDuringRun = true;
            QTest::keyClicks(Edit("password"), QStringLiteral("typed"));
            QTest::keyClick(m_dlg->windowHandle(), Qt::Key_Escape);
            QTest::mouseClick(Button("exit"), Qt::LeftButton);
        }
    });
    watch.start();
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    QTest::qWait(50);
    watch.stop();
    EXPECT_TRUE(typedDuringRun);
    EXPECT_FALSE(sawProgress);
    EXPECT_EQ(m_dlg->EntryCount(), 0u);
    EXPECT_EQ(ReadFile(PathOf("small7.txt.zlt")),
              ReferenceCipher(std::string(4096, 'h'), "secret"));
    EXPECT_TRUE(m_answerer.Unexpected().empty());
    EXPECT_EQ(Edit("password")->text(), QStringLiteral("secret"));
    EXPECT_TRUE(m_dlg->isVisible()) << "neither Escape nor Exit came through";
    EXPECT_EQ(Control<QLabel>(*m_dlg, "hint")->text(), QStringLiteral("50 files encrypted"));
}

TEST_F(CProgressTest, KeysAndClicksThroughTheWindowSystemDuringARunAreDroppedNotReplayed) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs an X server and xdotool: the Xvfb run of the window tests";
    }
    ASSERT_TRUE(WriteFile(PathOf("huge.bin"), ""));
    std::filesystem::resize_file(PathOf("huge.bin"), kHugeFile);
    m_dlg->AppendPath(PathOf("huge.bin"));
    SetPasswords(QStringLiteral("secret"));
    Edit("password")->setFocus();
    ASSERT_TRUE(WaitFor([&] { return Edit("password")->hasFocus(); }));
    const QPoint exit = Button("exit")->mapToGlobal(Button("exit")->rect().center());
    const std::string clickExit = "xdotool mousemove " + std::to_string(exit.x()) + " " +
                                  std::to_string(exit.y()) + " click 1";
    m_dlg->OnRun();
    // Typed, pressed and clicked as a user does, through the X server, while the run goes on
    // and before its progress window is up.
    ASSERT_EQ(std::system("xdotool type --delay 1 typed && xdotool key Escape Return"), 0);
    ASSERT_EQ(std::system(clickExit.c_str()), 0);
    QTest::qWait(100);
    // Normally before the progress window is up; on a slow machine it may be, and then it
    // takes the keys: either way none of them may reach the main window, now or later.
    const bool stillRunning = m_dlg->IsRunning();
    QTimer cancel;
    cancel.setInterval(10);
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (QDialog* progress = ProgressWindow()) {
            progress->reject();
        }
    });
    cancel.start();
    ASSERT_TRUE(WaitFor([&] { return !m_dlg->IsRunning(); }, 60000));
    QTest::qWait(200);
    ASSERT_TRUE(stillRunning) << "the keys came after the run: nothing was shown";
    EXPECT_TRUE(Paths() == std::vector<std::string>{PathOf("huge.bin")}) << "cancelled";
    EXPECT_EQ(Edit("password")->text(), QStringLiteral("secret"));
    EXPECT_TRUE(m_dlg->isVisible()) << "neither Escape, Enter nor Exit ended the window later";
    // The window takes keys again, once it has the keyboard back (a window manager hands it
    // back when the progress window goes; Xvfb has none).
    m_dlg->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return m_dlg->isActiveWindow(); }));
    ASSERT_EQ(std::system("xdotool type --delay 1 x"), 0);
    EXPECT_TRUE(WaitFor([&] { return Edit("password")->text() == QStringLiteral("secretx"); }));
}

TEST_F(CProgressTest, NothingDroppedDuringARunIsListed) {
    ASSERT_TRUE(WriteFile(PathOf("huge.bin"), ""));
    std::filesystem::resize_file(PathOf("huge.bin"), kHugeFile);
    ASSERT_TRUE(WriteFile(PathOf("late.txt"), "late"));
    m_dlg->AppendPath(PathOf("huge.bin"));
    SetPasswords(QStringLiteral("secret"));
    bool enterAccepted = true;
    bool dropped = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QDialog* progress = ProgressWindow();
        if (progress == nullptr || dropped) {
            return;
        }
        dropped = true;
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(PathOf("late.txt")))});
        const QPoint at = List()->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(m_dlg.get(), &enter);
        enterAccepted = enter.isAccepted();
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_dlg.get(), &drop);
        progress->reject();
    });
    watch.start();
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(enterAccepted);
    EXPECT_EQ(Paths(), std::vector<std::string>{PathOf("huge.bin")});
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
        bool enabled;
    };
    std::vector<SAsked> asked;
    const auto record = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        EXPECT_NE(box, nullptr);
        asked.push_back({box != nullptr ? box->text() : QString(), ProgressWindow() != nullptr,
                         modal->isEnabled()});
        return box;
    };
    // The first answer takes longer than the progress window's delay, which counts the run's
    // own working time only: the window comes up neither over the question nor after it.
    m_answerer.Then([&](QWidget* modal) {
        QMessageBox* box = record(modal);
        QTimer::singleShot(900, box, [box] { box->button(QMessageBox::No)->click(); });
    });
    m_answerer.Then([&](QWidget* modal) {
        if (QMessageBox* box = record(modal)) {
            box->button(QMessageBox::Yes)->click();
        }
    });
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    ASSERT_TRUE(m_answerer.Done());
    EXPECT_TRUE(m_answerer.Unexpected().empty());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "Overwrite file \"" + m_dir.path() + "/a.txt.zlt\"?");
    EXPECT_FALSE(asked[0].progressBehind) << "not yet half a second";
    EXPECT_EQ(asked[1].text, "Overwrite file \"" + m_dir.path() + "/b.txt.zlt\"?");
    EXPECT_FALSE(asked[1].progressBehind) << "the time the first question waited does not count";
    EXPECT_TRUE(asked[0].enabled && asked[1].enabled) << "a box over the run takes input";
    EXPECT_EQ(ReadFile(PathOf("a.txt.zlt")), "keep me");
    EXPECT_EQ(ReadFile(PathOf("b.txt.zlt")), ReferenceCipher("bravo", "secret"));
    EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("a.txt")}));
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_EQ(Control<QLabel>(*m_dlg, "hint")->text(),
              QStringLiteral("1 file encrypted, 1 not replaced"))
        << "a run that asked says how it ended all the same";
}

TEST(ProgressClose, ClosingTheWindowDuringARunCancelsItThenClosesSavingOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string huge =
        QFile::encodeName(dir.filePath(QStringLiteral("huge.bin"))).toStdString();
    ASSERT_TRUE(WriteFile(huge, ""));
    std::filesystem::resize_file(huge, kHugeFile);
    CFileCipherDlg dlg;
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); }));
    dlg.AppendPath(huge);
    Control<QLineEdit>(dlg, "password")->setText(QStringLiteral("secret"));
    Control<QLineEdit>(dlg, "verify")->setText(QStringLiteral("secret"));
    Control<QCheckBox>(dlg, "deleteSources")->setChecked(true);

    bool closed = false;
    bool savedDuringRun = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!closed && ProgressWindow() != nullptr) {
            closed = true;
            // As the window system asks: the close reaches the window's own window.
            QCloseEvent close;
            QApplication::sendEvent(dlg.windowHandle(), &close);
        }
        savedDuringRun =
            savedDuringRun || (dlg.IsRunning() && QFile::exists(SettingsPath()) &&
                               ReadSettings().find("DeleteSources") != std::string::npos);
    });
    watch.start();
    QTimer::singleShot(60000, &dlg, [&] {  // never hang
        if (QDialog* progress = ProgressWindow()) {
            progress->reject();
        }
    });
    ASSERT_TRUE(ClickRunAndWait(dlg));
    watch.stop();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(WaitFor([&] { return !dlg.isVisible(); }));
    EXPECT_FALSE(savedDuringRun) << "saved when the window ends, after the run";
    EXPECT_EQ(dlg.EntryCount(), 1u) << "the cancelled entry stays";
    EXPECT_TRUE(FileExists(huge)) << "its source stays";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("huge.bin")});
    EXPECT_TRUE(ReadSettings().find("\"DeleteSources\"=hex(0):01,00,00,00") != std::string::npos);
    WriteSettings("left alone");
    dlg.done(QDialog::Rejected);
    EXPECT_EQ(ReadSettings(), "left alone") << "saved once";
}

}  // namespace
