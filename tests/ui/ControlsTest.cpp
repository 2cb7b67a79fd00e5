// The enabling rule as the window applies it: after every keystroke, selection change and
// list change, with the texts measured in the locale's 8-bit encoding.
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include "AccessibleEvents.h"
#include "DialogFixture.h"
#include "batch/BatchMessages.h"

namespace {

using CControlsTest = CDialogTest;

// One listed path already meets the list's part of the rule, so from here on Run depends on the
// two texts alone. The keys go in one at a time through QTest, and the button is read between
// them, so a state refreshed only when a box loses the focus would fail here.
TEST_F(CControlsTest, RunFollowsEveryKeystroke) {
    m_dlg->AppendPath("/tmp/file.txt");
    m_dlg->UpdateControls();
    QLineEdit* password = Edit("password");
    QLineEdit* verify = Edit("verify");
    // Type the password, then the verification; Run comes on exactly when they match.
    for (QChar c : QStringLiteral("Secret7")) {
        // The verification box is still empty, so the texts differ from the first character on,
        // and even the whole seven-character password leaves Run off.
        QTest::keyClicks(password, QString(c));
        EXPECT_FALSE(Button("run")->isEnabled()) << password->text().toStdString();
    }
    const QString typed = QStringLiteral("Secret7");
    for (qsizetype i = 0; i < typed.size(); ++i) {
        QTest::keyClicks(verify, QString(typed[i]));
        // Run may come on at i == 6 and not before. At i == 5 the box holds "Secret", which is six
        // bytes and long enough, but it is still not "Secret7".
        EXPECT_EQ(Button("run")->isEnabled(), i == typed.size() - 1) << i;
    }
    // "Secret7" against "Secret7x": a match that was reached must be given up again, and the
    // Backspace that follows must bring it back.
    QTest::keyClicks(verify, QStringLiteral("x"));
    EXPECT_FALSE(Button("run")->isEnabled()) << "a keystroke that makes them differ";
    QTest::keyClick(verify, Qt::Key_Backspace);
    EXPECT_TRUE(Button("run")->isEnabled());
    // Home puts the cursor before the first character, so Delete takes the "S". The cursor stays
    // there, and the "s" typed later lands at the front again.
    QTest::keyClick(password, Qt::Key_Home);
    QTest::keyClick(password, Qt::Key_Delete);  // "ecret7" against "Secret7"
    EXPECT_FALSE(Button("run")->isEnabled()) << "a keystroke in the other box";
    QTest::keyClicks(password, QStringLiteral("s"));  // "secret7": differs in case only
    EXPECT_FALSE(Button("run")->isEnabled());
}

// Checks both sides of the length limit with texts that match, so length alone decides: "abcde" is
// five bytes and refused, "abcdef" is six and accepted. The second round of keys appends to what
// the boxes already hold.
TEST_F(CControlsTest, FiveMatchingCharactersAreNotEnoughSixAre) {
    m_dlg->AppendPath("/tmp/file.txt");
    QTest::keyClicks(Edit("password"), QStringLiteral("abcde"));
    QTest::keyClicks(Edit("verify"), QStringLiteral("abcde"));
    EXPECT_FALSE(Button("run")->isEnabled());
    QTest::keyClicks(Edit("password"), QStringLiteral("f"));
    QTest::keyClicks(Edit("verify"), QStringLiteral("f"));
    EXPECT_TRUE(Button("run")->isEnabled());
}

TEST_F(CControlsTest, LengthIsCountedInBytesOfTheLocaleEncoding) {
    // The counts below hold only where this letter takes two bytes. In another locale they would
    // mean nothing, so the test stops here instead of reporting false failures.
    ASSERT_EQ(QStringLiteral("\u00e9").toLocal8Bit().size(), 2) << "a UTF-8 locale";
    m_dlg->AppendPath("/tmp/file.txt");
    Edit("password")->setText(QStringLiteral("\u00e9\u00e9\u00e9"));
    Edit("verify")->setText(QStringLiteral("\u00e9\u00e9\u00e9"));
    EXPECT_TRUE(Button("run")->isEnabled()) << "three letters, six bytes";
    // The password is handed over as the bytes of the locale's encoding, two for each letter, and
    // these are the same six bytes the length rule counted.
    EXPECT_EQ(m_dlg->PasswordText(), "\xC3\xA9\xC3\xA9\xC3\xA9");
    // Again three letters, but 2 + 2 + 1 = 5 bytes. A rule that counted characters would give the
    // same answer for both texts, so the pair shows that bytes are counted.
    Edit("password")->setText(QStringLiteral("\u00e9\u00e9e"));
    Edit("verify")->setText(QStringLiteral("\u00e9\u00e9e"));
    EXPECT_FALSE(Button("run")->isEnabled()) << "five bytes";
}

// The texts match and are eleven bytes long, so the empty list is the one reason left for Run to
// be off.
TEST_F(CControlsTest, EmptyListKeepsRunOffWhateverTheTexts) {
    Edit("password")->setText(QStringLiteral("long enough"));
    Edit("verify")->setText(QStringLiteral("long enough"));
    EXPECT_FALSE(Button("run")->isEnabled());
}

TEST_F(CControlsTest, SelectionAloneEnablesRemoveFile) {
    m_dlg->AppendPath("/tmp/a");
    m_dlg->AppendPath("/tmp/b");
    // Appending selects nothing by itself, so two listed entries are not enough to enable the
    // button.
    EXPECT_FALSE(Button("removeFile")->isEnabled());
    // An item view takes its mouse events on the viewport, and visualItemRect answers in the
    // viewport's coordinates, so the click has to be sent there and not to the list widget.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualItemRect(List()->item(1)).center());
    EXPECT_TRUE(Button("removeFile")->isEnabled()) << "a click selects";
    EXPECT_FALSE(Button("run")->isEnabled()) << "both boxes empty";
    // The button must follow the selection in both directions. Clearing the selection leaves the
    // entries listed, which shows that the list's length does not decide it.
    List()->clearSelection();
    EXPECT_FALSE(Button("removeFile")->isEnabled());
}

}  // namespace

namespace {

// One state of the window and the line expected for it. An empty hint also stands for "Run is
// enabled", so a single field gives the expected value for the line, the button and the button's
// description.
struct SHintCase {
    const char* name;
    int entries;
    const char* password;
    const char* verification;
    const char* hint;
};

class CHintTest : public CDialogTest {};

TEST_F(CHintTest, TheLineUnderTheBoxesSaysWhyRunIsOff) {
    // The cases also fix which reason wins when several apply: an empty list comes before the
    // texts, and a difference comes before the length. "s" against "" is both different and too
    // short, and the line names the difference; two empty boxes are equal, so there the length is
    // named.
    const SHintCase cases[] = {
        {"nothing listed", 0, "long enough", "long enough", "Add files to the list"},
        {"nothing at all", 0, "", "", "Add files to the list"},
        {"the texts differ", 1, "secret", "secreT", "The passwords differ"},
        {"only the first typed", 1, "s", "", "The passwords differ"},
        {"five bytes", 1, "abcde", "abcde", "The password needs at least 6 bytes"},
        {"both empty", 2, "", "", "The password needs at least 6 bytes"},
        {"Run can be pressed", 1, "abcdef", "abcdef", ""},
    };
    auto* hint = Control<QLabel>(*m_dlg, "hint");
    for (const SHintCase& c : cases) {
        // The window is shared by all cases, so the list is emptied first; otherwise the entries
        // of the case before would still count. The texts need no reset because setText replaces
        // them.
        m_dlg->OnClearList();
        for (int i = 0; i < c.entries; ++i) {
            // The number keeps the paths apart, since a path already listed is not listed a second
            // time.
            m_dlg->AppendPath("/d/" + std::to_string(i));
        }
        Edit("password")->setText(QString::fromUtf8(c.password));
        Edit("verify")->setText(QString::fromUtf8(c.verification));
        EXPECT_EQ(hint->text().toStdString(), c.hint) << c.name;
        // Run and the line must agree: the button is enabled exactly when there is no reason to
        // show.
        EXPECT_EQ(Button("run")->isEnabled(), *c.hint == '\0') << c.name;
        QAccessibleInterface* run = QAccessible::queryAccessibleInterface(Button("run"));
        ASSERT_NE(run, nullptr);
        if (*c.hint != '\0') {
            EXPECT_EQ(run->text(QAccessible::Description).toStdString(), c.hint)
                << c.name << ": a screen reader tells why Run is off";
        } else {
            // Once Run can be pressed, its description does not become empty with the line; it
            // goes back to some text of its own, whose wording is left open here.
            EXPECT_FALSE(run->text(QAccessible::Description).isEmpty()) << c.name;
        }
    }
    // Room for the longest reason from the start: the window keeps its size.
    EXPECT_EQ(m_dlg->size(), m_dlg->minimumSize());
}

// A screen reader hears the line as a status line whose every change is told, and the reason
// Run waits is also what the password boxes (which can take the focus) describe.
TEST_F(CHintTest, TheLineIsAStatusLineWhoseChangesAreToldAndTheBoxesSayWhy) {
    auto* hint = Control<QLabel>(*m_dlg, "hint");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(hint);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    // The role above is checked on every platform. The rest counts events, and without an active
    // bridge none are sent, so the counts would fail for a reason that has nothing to do with the
    // window.
    if (!CAccessibleEvents::Sent()) {
        GTEST_SKIP() << "accessibility events are sent on X with the bridge on: ui.Accessibility";
    }
    // Made only after the skip, and before the first change that has to be recorded. Its
    // constructor empties the shared record, so nothing from an earlier test is counted.
    CAccessibleEvents events;
    m_dlg->AppendPath("/d/a");
    Edit("password")->setText(QStringLiteral("secret"));
    ASSERT_EQ(hint->text(), QStringLiteral("The passwords differ"));
    EXPECT_EQ(line->text(QAccessible::Name), hint->text());
    // The path and the text each change the line: first to the missing length, then to the
    // difference. At least one event is therefore asked for, not an exact number.
    EXPECT_GE(events.Count(hint, QAccessible::NameChanged), 1) << "the change reached the bus";
    for (const char* box : {"password", "verify"}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Edit(box))->text(QAccessible::Description),
                  QStringLiteral("The passwords differ"))
            << box;
    }
    // Starts the count afresh, so that the single change that follows, from the reason to an empty
    // line, can be checked as exactly one event.
    events.Clear();
    Edit("verify")->setText(QStringLiteral("secret"));
    EXPECT_EQ(hint->text(), QString());
    EXPECT_EQ(events.Count(hint, QAccessible::NameChanged), 1);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Edit("password"))->text(QAccessible::Description),
        QString())
        << "nothing to wait for";
}

// A password that reads the same backwards would leave a classic file as it is: the line says
// so while such a file is listed and strong encryption is off; Run still follows its rule.
TEST_F(CHintTest, APalindromeIsToldAtOnceWhereAFileWouldBeEncryptedClassic) {
    auto* hint = Control<QLabel>(*m_dlg, "hint");
    const QString palindrome = QString::fromLocal8Bit(PalindromeText());
    // A window without the message shows an empty line too, so an empty expected text would let
    // the comparisons below pass without proving anything.
    ASSERT_FALSE(palindrome.isEmpty());
    // Set by hand so that the test does not depend on the state the window starts with.
    Check("strongEncryption")->setChecked(false);
    m_dlg->AppendPath("/d/secret.zlt");  // decrypted: the key does not matter
    // Six matching bytes, so the rule has no reason of its own to show and the line is free for
    // the palindrome's message.
    QTest::keyClicks(Edit("password"), QStringLiteral("abccba"));
    QTest::keyClicks(Edit("verify"), QStringLiteral("abccba"));
    EXPECT_EQ(hint->text(), QString()) << "nothing would be encrypted";
    // No key is pressed between the two checks: adding the file alone must bring the message up,
    // so the line has to be worked out anew when the list changes, not just when the texts do.
    m_dlg->AppendPath("/d/plain.txt");
    EXPECT_EQ(hint->text(), palindrome);
    EXPECT_TRUE(Button("run")->isEnabled()) << "Run as the rule has it";
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Edit("password"))->text(QAccessible::Description),
        palindrome);
    // Taken while the long message is showing, and compared after the line has been emptied and
    // filled several times.
    const QSize size = m_dlg->size();
    Check("strongEncryption")->setChecked(true);
    EXPECT_EQ(hint->text(), QString()) << "strong encryption has no such key";
    Check("strongEncryption")->setChecked(false);
    EXPECT_EQ(hint->text(), palindrome);
    // "abccba" against "abccb": the message about the palindrome gives way to the reason that
    // keeps Run off, and returns once the texts match again.
    QTest::keyClick(Edit("verify"), Qt::Key_Backspace);
    EXPECT_EQ(hint->text(), QStringLiteral("The passwords differ")) << "the rule's reason first";
    QTest::keyClicks(Edit("verify"), QStringLiteral("a"));
    EXPECT_EQ(hint->text(), palindrome);
    QTest::keyClicks(Edit("password"), QStringLiteral("x"));
    QTest::keyClicks(Edit("verify"), QStringLiteral("x"));
    EXPECT_EQ(hint->text(), QString()) << "abccbax does not read the same backwards";
    EXPECT_EQ(m_dlg->size(), size) << "the window kept its size";

    // Run still refuses with its box, touching no file.
    QTest::keyClick(Edit("password"), Qt::Key_Backspace);
    // With the "x" gone from both boxes, the texts are the palindrome "abccba" again, and Run is
    // enabled.
    QTest::keyClick(Edit("verify"), Qt::Key_Backspace);
    CModalAnswerer answerer;
    QString boxText;
    // The answer is set up before the click because the box opens while the run is under way. It
    // copies the text out before closing the box, since the comparison comes after the box is
    // gone.
    answerer.Then([&](QWidget* box) {
        boxText = qobject_cast<QMessageBox*>(box)->text();
        box->close();
    });
    ASSERT_TRUE(ClickRunAndWait(*m_dlg));
    EXPECT_TRUE(answerer.Done());
    EXPECT_EQ(boxText, palindrome);
}

// While strong encryption is on, a word under the boxes (and the boxes' description) tells how
// strong the password is; it changes nothing the rule decides.
TEST_F(CHintTest, TheStrengthOfThePasswordWhileStrongEncryptionIsOn) {
    auto* strength = Control<QLabel>(*m_dlg, "strength");
    // Asks for the description anew at each call, so every check sees the state of that moment.
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(Edit("password"))
            ->text(QAccessible::Description);
    };
    m_dlg->AppendPath("/d/a.txt");
    Check("strongEncryption")->setChecked(true);
    EXPECT_EQ(strength->text(), QString()) << "nothing typed";
    QTest::keyClicks(Edit("password"), QStringLiteral("password"));
    EXPECT_EQ(strength->text(), QStringLiteral("weak"));
    // The label under the boxes already says "weak" while the verification is empty, but the
    // description has room for one message, and the reason Run is off goes before the strength.
    EXPECT_EQ(description(), QStringLiteral("The passwords differ")) << "the reason comes first";
    QTest::keyClicks(Edit("verify"), QStringLiteral("password"));
    EXPECT_TRUE(Button("run")->isEnabled()) << "advice only";
    EXPECT_EQ(description(), QStringLiteral("Password strength: weak"));
    // After the first box is set the two differ for a moment; the checks come after the second,
    // when they match again.
    for (QLineEdit* box : {Edit("password"), Edit("verify")}) {
        box->setText(QStringLiteral("r7#Kq2!vXp9&mLw4$z"));
    }
    EXPECT_EQ(strength->text(), QStringLiteral("strong"));
    EXPECT_EQ(description(), QStringLiteral("Password strength: strong"));
    const QSize size = m_dlg->size();
    Check("strongEncryption")->setChecked(false);
    EXPECT_EQ(strength->text(), QString()) << "the classic format: no estimate";
    // The texts still match and are long enough, so with the strength gone there is nothing left
    // to describe.
    EXPECT_EQ(description(), QString());
    EXPECT_EQ(m_dlg->size(), size) << "nothing moved";
}

TEST_F(CHintTest, EachPasswordBoxShowsItsTextOnlyWhileItsEyeIsOn) {
    for (const char* name : {"password", "verify"}) {
        QLineEdit* box = Edit(name);
        // The action is a child of its box and is named after it, for example "passwordShowAction"
        // in the box "password".
        auto* eye = box->findChild<QAction*>(QString::fromUtf8(name) + "ShowAction");
        ASSERT_NE(eye, nullptr) << name;
        EXPECT_TRUE(box->actions().contains(eye)) << name << ": an action in the box";
        EXPECT_FALSE(eye->isChecked()) << name << ": off at the start";
        EXPECT_EQ(box->echoMode(), QLineEdit::Password) << name;
        // The text names what the next press will do, not the present state: "Show password" while
        // the box is masked and "Hide password" while it is readable.
        EXPECT_EQ(eye->text(), QStringLiteral("Show password")) << name;
        eye->trigger();
        EXPECT_EQ(box->echoMode(), QLineEdit::Normal) << name;
        EXPECT_EQ(eye->text(), QStringLiteral("Hide password")) << name;
        // The other box must stay masked in both passes. In the second pass this also depends on
        // the trigger at the end of the first, which masked "password" again.
        QLineEdit* other = Edit(std::string(name) == "password" ? "verify" : "password");
        EXPECT_EQ(other->echoMode(), QLineEdit::Password) << name << ": each box by itself";
        eye->trigger();
        EXPECT_EQ(box->echoMode(), QLineEdit::Password) << name;
    }
    // A new start shows both masked, whatever the last one did.
    Edit("password")->findChild<QAction*>("passwordShowAction")->trigger();
    // The first window still shows its password in plain text while this one is made, so a state
    // shared between windows or remembered from the last one would be seen here.
    CFileCipherDlg next;
    EXPECT_EQ(Control<QLineEdit>(next, "password")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(Control<QLineEdit>(next, "password")
                     ->findChild<QAction*>("passwordShowAction")
                     ->isChecked());
}

TEST_F(CHintTest, EveryControlHasAnAccessibleName) {
    for (QWidget* w : m_dlg->findChildren<QWidget*>()) {
        // Hidden widgets and those that cannot take the focus are left out; the rest is what a
        // user can reach and a screen reader has to announce.
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr) << w->objectName().toStdString();
        // The class name is printed too, because a child that Qt creates inside a control may have
        // no object name to find it by.
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << w->objectName().toStdString() << " " << w->metaObject()->className();
    }
    for (const char* name : {"addFiles", "removeFile", "run", "exit"}) {
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(Button(name))
                         ->text(QAccessible::Description)
                         .isEmpty())
            << name;
    }
}

}  // namespace

namespace {

using CShowFromMenuTest = CDialogTest;

TEST_F(CShowFromMenuTest, TheEyeIsInEachBoxsMenuForTheKeyboard) {
    QLineEdit* box = Edit("verify");
    box->setFocus();
    // ChooseFromPopup is given the entry to choose and the code that opens the menu, and returns
    // the entries the menu showed. The event carries the Keyboard reason, as the menu key would
    // send it, so the eye can be reached without a mouse.
    const QStringList entries = ChooseFromPopup(QStringLiteral("Show password"), [&] {
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &key);
    });
    EXPECT_TRUE(entries.contains(QStringLiteral("Show password")))
        << entries.join(',').toStdString();
    EXPECT_EQ(box->echoMode(), QLineEdit::Normal);
    // The entry acts on the box whose menu was opened and leaves the other masked.
    EXPECT_EQ(Edit("password")->echoMode(), QLineEdit::Password);
}

}  // namespace
