// Run over real files in a temporary folder, with the message boxes answered from the test:
// each box's caption, text, icon and buttons, the files written and the list left after.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <atomic>
#include <optional>
#include <thread>

#include "DialogFixture.h"
#include "batch/BatchMessages.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"
#include "ui/RunHost.h"

namespace {

// Drives whole runs through the dialog and compares the files, the list and the hint line with
// what should be left. Answers to the expected boxes are queued before the run starts, because a
// box is dealt with while the run is still waiting on it; what was seen in it is checked
// afterwards. Expected ciphertext comes from a separate reference cipher, not from the code being
// run. The last test leaves the dialog out and puts CRunHost between a worker thread and a stub
// window, to check what a question that gets no answer turns into.
struct CSeenBox {
    QString caption;
    QString text;
    QString reason;  // the box's informative text
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool ownedByDialog;
};

// Adds scripted answers to the dialog and folder of the base fixture. The queued callbacks keep a
// pointer to this object, which also owns the answerer that holds them.
class CRunTest : public CDialogInFolderTest {
protected:
    // Records the next message box and presses the given button in it.
    void Answer(QMessageBox::StandardButton press) {
        // The callback runs later, when a box is open, so Answer has to be called before the run,
        // once for each box and in the order they will appear. The button is captured by value
        // because Answer has returned by then.
        m_answerer.Then([this, press](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            // Everything is read before the click, which closes the box. The values stand in the
            // order of CSeenBox's fields; the last is true only if the box is both a child of the
            // dialog and modal.
            m_seen.push_back({box->windowTitle(), box->text(), box->informativeText(), box->icon(),
                              box->standardButtons(),
                              box->parentWidget() == m_dlg.get() && box->isModal()});
            // The button must be one the box really has: QMessageBox::button gives null for any
            // other.
            box->button(press)->click();
        });
    }

    CModalAnswerer m_answerer;
    // In the order the boxes appeared, which is how the tests index it.
    std::vector<CSeenBox> m_seen;
};

// Five entries with four different ends: plain.txt and over.txt are encrypted, missing.txt fails,
// keep.txt is declined and secret.bin.zlt is decrypted. One failure or refusal must not stop the
// entries behind it.
TEST_F(CRunTest, ProcessesInOrderAsksReportsAndKeepsWhatFailed) {
    const std::string password = "Secret7";
    const std::string plain = "Hello, Zeltrane!\n";
    // The length 11 is given because the text has a zero byte inside, where a plain C string would
    // end; the last byte is 0xFF. File contents have to be treated as bytes, not as text.
    const std::string over = std::string("over\0write\xff", 11);
    const std::string secret = "the bytes inside";
    ASSERT_TRUE(WriteFile(PathOf("plain.txt"), plain));
    ASSERT_TRUE(WriteFile(PathOf("keep.txt"), "keep me"));
    ASSERT_TRUE(WriteFile(PathOf("keep.txt.zlt"), "old output"));
    ASSERT_TRUE(WriteFile(PathOf("over.txt"), over));
    ASSERT_TRUE(WriteFile(PathOf("over.txt.zlt"), "stale"));
    ASSERT_TRUE(WriteFile(PathOf("secret.bin.zlt"), ReferenceCipher(secret, password)));
    for (const char* name :
         {"plain.txt", "missing.txt", "keep.txt", "over.txt", "secret.bin.zlt"}) {
        m_dlg->AppendPath(PathOf(name));
    }
    Check("askOverwrite")->setChecked(true);
    Check("deleteSources")->setChecked(false);
    SetPasswords(QString::fromStdString(password));
    ASSERT_TRUE(Button("run")->isEnabled());

    // The answers follow the order of the list. plain.txt and secret.bin.zlt raise no box, since
    // their outputs do not exist yet.
    Answer(QMessageBox::Ok);   // the missing input
    Answer(QMessageBox::No);   // keep.txt.zlt stays
    Answer(QMessageBox::Yes);  // over.txt.zlt is rewritten
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    ASSERT_TRUE(m_answerer.Done());
    EXPECT_TRUE(m_answerer.Unexpected().empty());

    // ASSERT, because the lines below index all three boxes.
    ASSERT_EQ(m_seen.size(), 3u);
    const QString dir = m_dir.path();
    EXPECT_EQ(m_seen[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(m_seen[0].text, "Could not open \"" + dir + "/missing.txt\" for input.");
    EXPECT_EQ(m_seen[0].reason, QStringLiteral("No such file or directory"));
    EXPECT_EQ(m_seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(m_seen[0].buttons, QMessageBox::Ok);
    // The two questions differ only in the file they name. No system call failed, so unlike the
    // error they carry no reason.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(m_seen[i].caption, QStringLiteral("Warning"));
        EXPECT_EQ(m_seen[i].reason, QString());
        EXPECT_EQ(m_seen[i].icon, QMessageBox::Question);
        EXPECT_EQ(m_seen[i].buttons, QMessageBox::Yes | QMessageBox::No);
    }
    EXPECT_EQ(m_seen[1].text, "Overwrite file \"" + dir + "/keep.txt.zlt\"?");
    EXPECT_EQ(m_seen[2].text, "Overwrite file \"" + dir + "/over.txt.zlt\"?");
    for (const CSeenBox& box : m_seen) {
        EXPECT_TRUE(box.ownedByDialog) << box.text.toStdString();
    }

    EXPECT_EQ(ReadFile(PathOf("plain.txt.zlt")), ReferenceCipher(plain, password));
    EXPECT_EQ(ReadFile(PathOf("over.txt.zlt")), ReferenceCipher(over, password));
    EXPECT_EQ(ReadFile(PathOf("secret.bin")), secret);
    EXPECT_EQ(ReadFile(PathOf("keep.txt.zlt")), "old output");
    EXPECT_EQ(ReadFile(PathOf("plain.txt")), plain) << "sources stay unless asked";
    // What was done leaves the list although its source is still on disk; the failed and the
    // declined entry stay, in their old order.
    EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("missing.txt"), PathOf("keep.txt")}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor ended";
    EXPECT_TRUE(Button("run")->isEnabled()) << "entries are left, the texts still match";
    EXPECT_EQ(Edit("password")->text(), QString::fromStdString(password));
}

TEST_F(CRunTest, DeleteSourcesEmptiesTheListAndTurnsRunOff) {
    ASSERT_TRUE(WriteFile(PathOf("a.txt"), "alpha"));
    // An empty file is a valid input: it gives an empty output and its source is deleted like any
    // other.
    ASSERT_TRUE(WriteFile(PathOf("b.txt"), ""));
    m_dlg->AppendPath(PathOf("a.txt"));
    m_dlg->AppendPath(PathOf("b.txt"));
    Check("askOverwrite")->setChecked(true);
    Check("deleteSources")->setChecked(true);
    // The cipher below gets the same password as UTF-8 bytes, so the text of the box must reach
    // the run in that encoding.
    SetPasswords(QStringLiteral("p\u00e4ssw\u00f6rd"));
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    // Asking is on, but neither output exists yet, so there is nothing to ask about.
    EXPECT_TRUE(m_answerer.Unexpected().empty());
    EXPECT_EQ(ReadFile(PathOf("a.txt.zlt")), ReferenceCipher("alpha", "p\xC3\xA4ssw\xC3\xB6rd"));
    // Existence is checked by itself because the expected content is empty.
    EXPECT_TRUE(FileExists(PathOf("b.txt.zlt")));
    EXPECT_EQ(ReadFile(PathOf("b.txt.zlt")), "");
    EXPECT_FALSE(FileExists(PathOf("a.txt")));
    EXPECT_FALSE(FileExists(PathOf("b.txt")));
    EXPECT_EQ(List()->count(), 0);
    EXPECT_FALSE(Button("run")->isEnabled());
    EXPECT_FALSE(Button("removeFile")->isEnabled());
}

TEST_F(CRunTest, EmptyPasswordReachedDirectlyIsOneErrorAndNoFileTouched) {
    ASSERT_TRUE(WriteFile(PathOf("a.txt"), "alpha"));
    m_dlg->AppendPath(PathOf("a.txt"));
    Answer(QMessageBox::Ok);
    // The button is off while the passwords are empty, so the slot is called directly: the run has
    // to refuse such a password itself and not rely on the button.
    m_dlg->OnRun();
    // The run can still be going when OnRun returns, so the checks have to wait for its end.
    ASSERT_TRUE(WaitFor([&] { return !m_dlg->IsRunning(); }));
    ASSERT_TRUE(m_answerer.Done());
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(m_seen[0].text, QStringLiteral("Invalid password.\n"));
    EXPECT_EQ(m_seen[0].reason, QString()) << "no system call failed";
    EXPECT_EQ(m_seen[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(FileExists(PathOf("a.txt.zlt")));
    EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("a.txt")}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Return and Escape on the question keep the file: No is its default button, and only a
// deliberate Yes replaces. (An empty source too: it has no block at which a run could stop.)
TEST_F(CRunTest, ReturnOrEscapeOnTheOverwriteQuestionMeansNo) {
    // Return on the main block and Enter on the keypad are separate key codes in Qt, so both are
    // tried.
    const struct {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Escape, "Escape"}};
    for (const auto& [key, name] : keys) {
        for (const char* plain : {"alpha", ""}) {
            SCOPED_TRACE(name + std::string(" source \"") + plain + "\"");
            ASSERT_TRUE(WriteFile(PathOf("a.txt"), plain));
            // Both files are written anew each round, so that a wrong overwrite in one round
            // cannot affect the next.
            ASSERT_TRUE(WriteFile(PathOf("a.txt.zlt"), "old"));
            // A declined entry stays listed, so only the first round has to add it.
            if (m_dlg->EntryCount() == 0) {
                m_dlg->AppendPath(PathOf("a.txt"));
            }
            Check("askOverwrite")->setChecked(true);
            SetPasswords(QStringLiteral("secret"));
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
            m_answerer.Then([&defaultButton, key](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                // The box gives its default button as a widget; standardButton turns that into the
                // enum value. It is read before the key closes the box.
                defaultButton = box->standardButton(box->defaultButton());
                // The key goes to the box and not to a button, so the box's own handling of
                // default and escape decides the answer.
                QTest::keyClick(modal, key);
            });
            m_dlg->OnRun();
            ASSERT_TRUE(WaitFor([&] { return !m_dlg->IsRunning(); }));
            EXPECT_TRUE(m_answerer.Done());
            EXPECT_EQ(defaultButton, QMessageBox::No);
            EXPECT_EQ(ReadFile(PathOf("a.txt.zlt")), "old");
            EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("a.txt")}));
        }
    }
}

TEST_F(CRunTest, AQuietRunSaysWhatItDidUntilTheNextChange) {
    ASSERT_TRUE(WriteFile(PathOf("a.txt"), "alpha"));
    ASSERT_TRUE(WriteFile(PathOf("b.txt"), "bravo"));
    ASSERT_TRUE(WriteFile(PathOf("c.bin.zlt"), ReferenceCipher("charlie", "secret")));
    for (const char* name : {"a.txt", "b.txt", "c.bin.zlt"}) {
        m_dlg->AppendPath(PathOf(name));
    }
    SetPasswords(QStringLiteral("secret"));
    auto* hint = Control<QLabel>(*m_dlg, "hint");
    // The hint is empty because the enabling rule finds nothing wrong; the same label later takes
    // the result of the run.
    EXPECT_EQ(hint->text(), QString()) << "Run can be pressed";
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    EXPECT_TRUE(m_answerer.Unexpected().empty());
    EXPECT_EQ(ReadFile(PathOf("c.bin")), "charlie");
    EXPECT_EQ(hint->text(), QStringLiteral("2 files encrypted, 1 decrypted"));
    EXPECT_EQ(QApplication::focusWidget(), Button("addFiles"))
        << "Run, pressed last, is off now: the keys go to the first control again";
    QTest::keyClicks(Edit("verify"), QStringLiteral("x"));
    // The run has emptied the list, and that reason comes before anything the password boxes could
    // be blamed for.
    EXPECT_EQ(hint->text(), QStringLiteral("Add files to the list")) << "the next change";
}

// Boxes or not, the line under the password boxes says how the run ended.
TEST_F(CRunTest, ARunWithAFailureStillSaysWhatItDid) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        ASSERT_TRUE(WriteFile(PathOf(name), name));
    }
    // The missing file stands in the middle, so c.txt and d.txt show that the run goes on after an
    // error.
    m_dlg->AppendPaths({PathOf("a.txt"), PathOf("b.txt"), PathOf("missing.txt"), PathOf("c.txt"),
                        PathOf("d.txt")});
    SetPasswords(QStringLiteral("secret"));
    QString told;
    m_answerer.Then([&](QWidget* box) {
        // The text is copied out while the box is open; told is captured by reference and outlives
        // the run, which is waited for below.
        told = qobject_cast<QMessageBox*>(box)->text();
        box->close();
    });
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    EXPECT_TRUE(m_answerer.Done());
    EXPECT_TRUE(told.contains(QStringLiteral("missing.txt"))) << told.toStdString();
    EXPECT_EQ(Control<QLabel>(*m_dlg, "hint")->text(),
              QStringLiteral("4 files encrypted, 1 failed"));
    EXPECT_EQ(Paths(), std::vector<std::string>{PathOf("missing.txt")});
}

// A message with a path longer than the screen is wide wraps inside the path: the box fits the
// screen and shows the message as it is.
TEST_F(CRunTest, ABoxWithALongPathFitsTheScreen) {
    // Sixteen folders make a path of 470 characters without a single space, so wrapping at spaces
    // alone could not narrow the box.
    std::string path = "/tmp";
    for (int i = 0; i < 16; ++i) {
        path += "/a-rather-long-folder-name-" + std::to_string(i);
    }
    path += "/missing.txt";
    QRect boxFrame;
    QRect screen;
    QString shown;
    m_answerer.Then([&](QWidget* box) {
        // The frame is measured, not just the content, and while the box is still open. The
        // available geometry leaves out areas the desktop reserves, such as panels.
        boxFrame = box->frameGeometry();
        screen = box->screen()->availableGeometry();
        shown = qobject_cast<QMessageBox*>(box)->text();
        box->close();
    });
    // Called directly, with no run and no file involved. The call comes back once the box is
    // closed, so the captured values are filled in below.
    m_dlg->ShowError(InputNotOpenText(path), "");
    ASSERT_TRUE(m_answerer.Done());
    EXPECT_TRUE(screen.contains(boxFrame))
        << boxFrame.width() << "x" << boxFrame.height() << " on " << screen.width();
    // However the wrapping is done, text() must still give the exact message, with nothing
    // inserted into the path.
    EXPECT_EQ(shown, QString::fromStdString(InputNotOpenText(path)));
}

// A box that ends without either button (as when the program quits while it asks) is No.
TEST_F(CRunTest, OverwriteQuestionEndedWithoutAnAnswerMeansNo) {
    ASSERT_TRUE(WriteFile(PathOf("a.txt"), "alpha"));
    ASSERT_TRUE(WriteFile(PathOf("a.txt.zlt"), "old"));
    m_dlg->AppendPath(PathOf("a.txt"));
    Check("askOverwrite")->setChecked(true);
    SetPasswords(QStringLiteral("secret"));
    // done(0) ends the dialog with a result that is the code of neither Yes nor No, so the code
    // that asks must look for Yes and not for the absence of No.
    m_answerer.Then([](QWidget* modal) { qobject_cast<QDialog*>(modal)->done(0); });
    m_dlg->OnRun();
    ASSERT_TRUE(WaitFor([&] { return !m_dlg->IsRunning(); }));
    EXPECT_TRUE(m_answerer.Done());
    EXPECT_EQ(ReadFile(PathOf("a.txt.zlt")), "old");
    EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("a.txt")}));
}

// The third box writes the strong format; decrypting follows the file, whatever the box says,
// and a wrong password is one error box with nothing written.
TEST_F(CRunTest, TheStrongBoxWritesTheStrongFormatAndAWrongPasswordIsTold) {
    ASSERT_TRUE(WriteFile(PathOf("a.txt"), "alpha"));
    m_dlg->AppendPath(PathOf("a.txt"));
    Check("askOverwrite")->setChecked(false);
    Check("deleteSources")->setChecked(true);
    Check("strongEncryption")->setChecked(true);
    SetPasswords(QStringLiteral("racecar"));  // reads the same backwards: strong takes it
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    EXPECT_TRUE(m_answerer.Unexpected().empty());
    const std::string sealed = ReadFile(PathOf("a.txt.zlt"));
    // The length is given explicitly so that exactly the first eight bytes are compared.
    EXPECT_EQ(sealed.substr(0, 8), std::string("\x89ZLT\r\n\x1a\n", 8));
    // 5 is the length of "alpha"; the format adds the other 100 bytes, so the file has 105.
    EXPECT_EQ(sealed.size(), 84u + 5u + 16u);
    EXPECT_FALSE(FileExists(PathOf("a.txt")));

    // Turned off on purpose: the file is in the strong format, and decrypting must recognise that
    // from the file itself.
    Check("strongEncryption")->setChecked(false);
    m_dlg->AppendPath(PathOf("a.txt.zlt"));
    SetPasswords(QStringLiteral("racecars"));
    Answer(QMessageBox::Ok);
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    ASSERT_TRUE(m_answerer.Done());
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(m_seen[0].text, "The password does not open \"" + m_dir.path() + "/a.txt.zlt\".");
    EXPECT_EQ(m_seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(m_seen[0].buttons, QMessageBox::Ok);
    EXPECT_FALSE(FileExists(PathOf("a.txt")));
    // Deleting sources is still switched on from the first run, so this also shows that a failed
    // entry keeps its source, byte for byte.
    EXPECT_EQ(ReadFile(PathOf("a.txt.zlt")), sealed);
    EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("a.txt.zlt")}));
}

// A window that would answer Yes to every question, for the run's host in front of it.
class CYesWindow : public CBatchHost {
public:
    std::string PasswordText() const override { return {}; }
    std::string VerifyText() const override { return {}; }
    bool AskOverwrite() const override { return true; }
    bool DeleteSources() const override { return false; }
    bool StrongEncryption() const override { return false; }
    std::size_t EntryCount() const override { return 0; }
    std::string PathAt(std::size_t) const override { return {}; }
    void RemoveEntries(const std::vector<std::size_t>&) override {}
    void ShowError(const std::string&, const std::string&) override {}
    // The one answer the test depends on. Since the window itself can only say Yes, a No must have
    // come from the host.
    bool ConfirmOverwrite(const std::string&) override { return true; }
};

// Holds back the calls queued to the window, as a window being destroyed never gets to them.
class CHoldCalls : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        // Queued calls reach their target object as MetaCall events. Returning true swallows such
        // an event, so the call never runs; other events pass through.
        if (event->type() != QEvent::MetaCall) {
            return false;
        }
        m_bHeld = true;
        return true;
    }
    // Lets the test wait until a question has really arrived, instead of guessing how long that
    // takes.
    std::atomic<bool> m_bHeld{false};
};

// The run asks from its own thread. A question on its way to a window that goes before it is
// shown (the desktop session ending mid-run) is No, and so is every question after; only a
// window that answers says Yes.
TEST(CRunHostTest, AQuestionTheWindowNeverAnswersIsNo) {
    CYesWindow window;
    {
        // The context belongs to this thread, so the question is answered here, during WaitFor,
        // while the other thread waits for the result.
        QObject context;
        CRunHost host(window, context, {});
        std::atomic<bool> yes{false};
        std::thread run([&] { yes = host.ConfirmOverwrite("/x/a.zlt"); });
        const bool bAnswered = WaitFor([&] { return yes.load(); });
        if (!bAnswered) {
            // Without an answer the thread would go on waiting and the join below would never
            // return.
            host.Abandon();
        }
        run.join();
        // Asserted only after the join: leaving the test with a joinable std::thread still in
        // scope ends the whole program.
        ASSERT_TRUE(bAnswered) << "a window that answers Yes says Yes";
    }
    // Held by pointer so that the test can destroy it, and with it the undelivered call, at a
    // chosen moment.
    auto context = std::make_unique<QObject>();
    CHoldCalls hold;
    context->installEventFilter(&hold);
    CRunHost host(window, *context, {});
    // The optional tells a real No from no result at all: an empty one does not equal false.
    std::optional<bool> first;
    std::thread run([&] { first = host.ConfirmOverwrite("/x/a.zlt"); });
    // Abandoning before the question is queued would test a different case, the one further down.
    const bool bHeld = WaitFor([&] { return hold.m_bHeld.load(); });
    // Releases the thread that waits in ConfirmOverwrite, which then returns No.
    host.Abandon();
    run.join();
    ASSERT_TRUE(bHeld);
    EXPECT_EQ(first, false);
    std::optional<bool> later;
    std::thread after([&] { later = host.ConfirmOverwrite("/x/b.zlt"); });
    // This thread blocks in join and handles no events meanwhile, so the host has to say No at
    // once, without passing the question to the window.
    after.join();
    EXPECT_EQ(later, false);
    context.reset();  // the held call goes with it
}

}  // namespace
