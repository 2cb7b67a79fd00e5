// The main window as its form builds it: layout, tab order, accessible names, the state right after
// start, the keys that end it or open the Open dialog and the help, the icon.
#include <QAccessible>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QtTest/QTest>
#include <algorithm>

#include "DialogFixture.h"
#include "ui/HelpWindow.h"

namespace {

using CWindowTest = CDialogTest;

TEST_F(CWindowTest, SizesItselfFromItsLayoutAndGrowsFromThere) {
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Zeltrane"));
    // With nothing stored the window opens at the size its layout asks for; the next check makes
    // that same size the lower limit, so the user can only enlarge it.
    EXPECT_EQ(m_dlg->size(), m_dlg->sizeHint()) << "a first start";
    EXPECT_EQ(m_dlg->minimumSize(), m_dlg->sizeHint()) << "never smaller than its layout";
    EXPECT_GT(m_dlg->maximumWidth(), m_dlg->width()) << "it can be made larger";
    EXPECT_GT(m_dlg->maximumHeight(), m_dlg->height());
    EXPECT_FALSE(m_dlg->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(m_dlg->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Two columns: the list with its buttons and the ask box on the left, the password boxes
    // with Run, Exit and the delete box on the right; buttons under the boxes, boxes at the
    // bottom.
    const auto left = [&](const char* name) {
        // geometry() is relative to the parent widget, so comparing these edges means something
        // only while the named controls share one parent.
        return Control<QWidget>(*m_dlg, name)->geometry().left();
    };
    const auto top = [&](const char* name) {
        return Control<QWidget>(*m_dlg, name)->geometry().top();
    };
    for (const char* name : {"fileListLabel", "fileList", "addFiles", "askOverwrite"}) {
        EXPECT_LT(left(name), left("password")) << name;
    }
    for (const char* name :
         {"passwordHeading", "passwordLabel", "verify", "run", "deleteSources"}) {
        // QRect::right() is the last column inside the rectangle, left + width - 1: a list at 10
        // with width 200 gives 209, and the right column has to start there or beyond.
        EXPECT_GE(left(name), List()->geometry().right()) << name;
    }
    EXPECT_LT(left("addFiles"), left("removeFile"));
    EXPECT_LT(left("run"), left("exit"));
    EXPECT_LT(top("passwordLabel"), top("password"));
    EXPECT_LT(top("password"), top("verifyLabel"));
    EXPECT_LT(top("verifyLabel"), top("verify"));
    EXPECT_GT(top("run"), Edit("verify")->geometry().bottom());
    // Run and Add files share a row although they belong to different columns, as do the two
    // option boxes below them.
    EXPECT_EQ(top("run"), top("addFiles"));
    EXPECT_GT(top("addFiles"), List()->geometry().bottom());
    EXPECT_GT(top("askOverwrite"), Button("addFiles")->geometry().bottom());
    EXPECT_EQ(top("askOverwrite"), top("deleteSources"));
    // The strong box sits under both options, from the left column.
    EXPECT_GT(top("strongEncryption"), Check("askOverwrite")->geometry().bottom());
    EXPECT_EQ(left("strongEncryption"), left("askOverwrite"));
}

// Every label and check box shows its whole text, inside the window, overlapping nothing.
void ExpectNothingClipped(const QWidget& dlg, const std::string& context) {
    const QWidget* controls = Control<QWidget>(dlg, "controls");
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    ASSERT_TRUE(dlg.rect().contains(controls->geometry())) << context;
    // Direct children only: their geometries share the coordinates of controls, so they can be
    // compared with each other. Deeper widgets, such as the list's viewport, lie inside their own
    // parents and would count as overlaps.
    const QList<QWidget*> children = controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int texts = 0;
    for (QWidget* w : children) {
        auto* label = qobject_cast<QLabel*>(w);
        auto* check = qobject_cast<QCheckBox*>(w);
        if (!w->isVisible()) {
            continue;
        }
        EXPECT_TRUE(controls->rect().contains(w->geometry()))
            << context << ": " << w->objectName().toStdString();
        for (QWidget* other : children) {
            if (other != w && other->isVisible()) {
                // QRect::intersects needs a shared pixel, so controls that merely touch pass.
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << context << ": " << w->objectName().toStdString() << " overlaps "
                    << other->objectName().toStdString();
            }
        }
        if (label == nullptr && check == nullptr) {
            // A control that is neither label nor check box has no single text to measure, so its
            // own minimum size hint stands in for the width it needs.
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << context << ": " << w->objectName().toStdString();
            continue;
        }
        ++texts;
        const QString text = label ? label->text() : check->text();
        const QFontMetrics metrics(w->font());
        // A label needs just the width of its text. A check box also needs room for its indicator
        // and the gap beside it, which its size hint includes.
        const int needed = label ? metrics.horizontalAdvance(text) : check->sizeHint().width();
        EXPECT_LE(needed, w->width()) << context << ": " << text.toStdString();
        EXPECT_GE(w->height(), metrics.height()) << context << ": " << text.toStdString();
    }
    // Hidden widgets are skipped above, so without this count a label that vanished would pass
    // unnoticed. Adding or removing a label or check box in the form means changing the nine.
    EXPECT_EQ(texts, 9) << context
                        << ": four labels, the two lines under the boxes, three check boxes";
}

TEST(WindowFont, TheWindowGrowsWithTheFontAndClipsNothing) {
    const QFont original = QApplication::font();
    // A default QSize is -1 by -1, so the first font size passes the growth checks and each later
    // one is compared with the window before it.
    QSize previous;
    for (int points : {9, 14, 22}) {
        // Set before the dialog is built, so that its layout and its minimum size are worked out
        // from this font.
        QApplication::setFont(QFont(original.family(), points));
        CFileCipherDlg dlg;
        dlg.show();
        ASSERT_TRUE(WaitFor([&] { return dlg.isVisible(); }));
        ExpectNothingClipped(dlg, std::to_string(points) + " pt");
        EXPECT_GT(dlg.width(), previous.width()) << points;
        EXPECT_GT(dlg.height(), previous.height()) << points;
        previous = dlg.size();
        dlg.done(QDialog::Rejected);
    }
    // The font belongs to the whole application; without this line later tests in the same process
    // would run at 22 points.
    QApplication::setFont(original);
}

TEST_F(CWindowTest, NoTextIsClippedAndNoLabelRunsIntoAnotherControl) {
    ExpectNothingClipped(*m_dlg, "the test font");
}

TEST_F(CWindowTest, TheListAndBothPasswordBoxesAreNamedByTheirLabels) {
    const std::pair<const char*, const char*> named[] = {
        {"fileList", "Files to encrypt/decrypt:"},
        {"password", "Type your password below:"},
        {"verify", "Verify your password below:"},
    };
    for (const auto& [name, label] : named) {
        // Asks for the name a screen reader would be given, not the label widget itself, so a
        // label that sits beside its box without being tied to it does not pass.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(Control<QWidget>(*m_dlg, name));
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), label) << name;
    }
}

TEST_F(CWindowTest, PasswordBoxesAreMaskedAndButtonsAreNeverDefault) {
    EXPECT_EQ(Edit("password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Edit("verify")->echoMode(), QLineEdit::Password);
    for (const char* name : {"addFiles", "removeFile", "run", "exit"}) {
        EXPECT_FALSE(Button(name)->isDefault()) << name;
        // In a QDialog, Enter pressed in another control clicks the default button, and an
        // auto-default button can become that one. Both stay off so that Enter in a password box
        // ends the dialog as accepted, which the WindowRoads tests rely on.
        EXPECT_FALSE(Button(name)->autoDefault()) << name;
    }
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Without sorting, the rows keep the order in which they were put into the list.
    EXPECT_FALSE(List()->isSortingEnabled());
}

TEST_F(CWindowTest, RightAfterStartFocusOnAddFilesAndGuardedButtonsOff) {
    EXPECT_EQ(QApplication::focusWidget(), Button("addFiles"));
    // Run and Remove file start disabled, which also decides the Tab order tested next: a disabled
    // control takes no focus.
    EXPECT_FALSE(Button("run")->isEnabled());
    EXPECT_FALSE(Button("removeFile")->isEnabled());
    EXPECT_TRUE(Button("addFiles")->isEnabled());
    EXPECT_TRUE(Button("exit")->isEnabled());
}

TEST_F(CWindowTest, TabWalksTheControlsInTemplateOrder) {
    // Run and Remove file are disabled at start and so are passed over.
    const char* const expected[] = {"addFiles", "askOverwrite", "password",      "verify",
                                    "exit",     "fileList",     "deleteSources", "strongEncryption",
                                    "addFiles"};
    // The focus is checked before Tab is pressed, so the first name is where the focus stands at
    // start. The ninth repeats it to show that the chain of eight controls closes on itself.
    for (const char* name : expected) {
        EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(*m_dlg, name))
            << "expected " << name;
        // The key goes to whichever control has the focus, not to the expected one, so the walk
        // follows the window's real order even after a mismatch.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(CWindowTest, MnemonicsComeFromTheButtonTexts) {
    // A button takes its shortcut from the ampersand in its text, so rewording a button can change
    // or drop its key. These letters must also stay distinct, since a shared one would be
    // ambiguous.
    EXPECT_EQ(Button("addFiles")->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
    EXPECT_EQ(Button("removeFile")->shortcut(), QKeySequence(QStringLiteral("Alt+R")));
    EXPECT_EQ(Check("askOverwrite")->shortcut(), QKeySequence(QStringLiteral("Alt+O")));
    EXPECT_EQ(Button("run")->shortcut(), QKeySequence(QStringLiteral("Alt+U")));
    EXPECT_EQ(Button("exit")->shortcut(), QKeySequence(QStringLiteral("Alt+X")));
    // The delete option has no mnemonic, so no Alt key can switch it by accident.
    EXPECT_TRUE(Check("deleteSources")->shortcut().isEmpty());
    EXPECT_EQ(Check("strongEncryption")->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
}

TEST_F(CWindowTest, EnterOnAddFilesOpensTheOpenDialog) {
    CModalAnswerer answerer;
    bool sawOpenDialog = false;
    // The action must be queued before the key is pressed: the modal dialog runs its own event
    // loop inside keyClick, and the answerer's timer fires in there. By the time keyClick returns,
    // the dialog has been answered and Done() can be checked at once.
    answerer.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        sawOpenDialog = dialog != nullptr && dialog->fileMode() == QFileDialog::ExistingFiles &&
                        dialog->nameFilters() == QStringList{QStringLiteral("All files (*)")};
        // Closing the file dialog picks nothing, which is why the list must still be empty at the
        // end.
        modal->close();
    });
    QTest::keyClick(Button("addFiles"), Qt::Key_Return);
    EXPECT_TRUE(answerer.Done());
    EXPECT_TRUE(sawOpenDialog);
    EXPECT_TRUE(m_dlg->isVisible()) << "Enter on a push button presses it; the dialog stays";
    EXPECT_EQ(List()->count(), 0);
}

TEST_F(CWindowTest, F1OpensTheHelpAndShiftF1DoesNot) {
    CModalAnswerer answerer;
    QString title;
    answerer.Then([&](QWidget* modal) {
        // Any other modal window leaves the title empty, so the comparison below fails instead of
        // accepting a wrong window.
        title = qobject_cast<CHelpWindow*>(modal) ? modal->windowTitle() : QString();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(Edit("password"), Qt::Key_F1, Qt::ShiftModifier);
    // The queued action is still waiting, so Shift+F1 brought up no modal window. Had it done so,
    // the help would have used up the action and the plain F1 would then be recorded as
    // unexpected.
    EXPECT_FALSE(answerer.Done()) << "Shift+F1 is not the Help command";
    QTest::keyClick(Edit("password"), Qt::Key_F1);
    EXPECT_TRUE(answerer.Done());
    EXPECT_EQ(title, QStringLiteral("Zeltrane Help"));
    EXPECT_TRUE(answerer.Unexpected().empty());
    EXPECT_TRUE(m_dlg->isVisible());
}

// At any scale and resolution the help fits the screen and scrolls to its last paragraph
// (run at 1.25 and 2 times and at 144 dpi too: ui.Scaled*).
TEST_F(CWindowTest, TheHelpFitsTheScreenAndScrollsToItsLastParagraph) {
    CModalAnswerer answerer;
    answerer.Then([&](QWidget* modal) {
        const QRect screen = modal->screen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, so the whole window has to fit the
        // available area, not just its contents.
        EXPECT_TRUE(screen.contains(modal->frameGeometry()))
            << modal->frameGeometry().width() << "x" << modal->frameGeometry().height() << " on "
            << screen.width() << "x" << screen.height();
        auto* scroll = modal->findChild<QScrollArea*>(QStringLiteral("scroll"));
        auto* text = modal->findChild<QLabel*>(QStringLiteral("text"));
        // EXPECT and a plain if are used here because a failed ASSERT would return before Escape
        // is sent, leaving the help open and the test stuck inside keyClick.
        EXPECT_NE(scroll, nullptr);
        EXPECT_NE(text, nullptr);
        if (scroll != nullptr && text != nullptr) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            // Lets pending layout and scroll events take effect before positions are read.
            QCoreApplication::processEvents();
            EXPECT_TRUE(text->text().contains(QStringLiteral("as does Escape")));
            // The label's lower edge in viewport coordinates: a text 900 high scrolled up by 600
            // ends at 300, which is just in view in a viewport 300 high.
            const int bottom = text->mapTo(scroll->viewport(), QPoint(0, text->height())).y();
            EXPECT_LE(bottom, scroll->viewport()->height()) << "the last line is in view";
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "nothing cut";
        }
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(Edit("password"), Qt::Key_F1);
    EXPECT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.Unexpected().empty());
}

TEST_F(CWindowTest, TheIconHasEverySizeAndA16ColourImageAt32) {
    const QList<QSize> sizes = m_dlg->windowIcon().availableSizes();
    for (int side : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
    const QImage image(QStringLiteral(":/icons/zeltrane-32.png"));
    // An image that fails to load has size 0 x 0; stopping here keeps the loops below from reading
    // pixels outside it.
    ASSERT_EQ(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // A QRgb carries alpha too, so transparent pixels use up one or more of the sixteen
            // values.
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 16);
    EXPECT_GE(colours.size(), 4) << "a drawing, not a blank";
}

// One way to end the dialog: the label for failure messages, the step that performs it, and the
// result code the dialog must then report.
struct CRoad {
    const char* name;
    std::function<void(CFileCipherDlg&)> take;
    int result;
};

// What a first start's window saves when it ends (where the tests put it, and its boxes).
bool SavedOnce() {
    // Tells only that the entry is present, not how often it was written. That it is written once
    // is shown in the roads test, which replaces the file's content and ends the dialog again.
    return ReadSettings().find("\"OverwriteFiles\"=hex(0):01,00,00,00") != std::string::npos;
}

// A key pressed in a control that has the focus, as a user presses it.
void PressIn(CFileCipherDlg& dlg, const char* name, Qt::Key key,
             Qt::KeyboardModifiers modifiers = {}) {
    QWidget* control = Control<QWidget>(dlg, name);
    control->setFocus(Qt::TabFocusReason);
    // Focus arrives only in an active window, so the dialog must have been through Show() first.
    // On a timeout the ASSERT leaves just this helper and no key is sent.
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == control; })) << name;
    // Sent to the control, not the dialog: a key the control ignores travels up to its parents, so
    // this also tests that the control lets it through.
    QTest::keyClick(control, key, modifiers);
}

// Made and shown as the program does, active.
void Show(CFileCipherDlg& dlg, const char* context) {
    dlg.show();
    // Waits for activation and not just visibility, since QApplication::focusWidget() follows the
    // active window.
    ASSERT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); })) << context;
}

TEST(WindowRoads, EachEndsTheDialogAndPassesTheOnePlaceOnce) {
    // Enter accepts the dialog from the text boxes, the list and a check box; on Exit it presses
    // the button, so the result is Rejected like that of Escape and the close box.
    const CRoad roads[] = {
        {"Enter in the verification box",
         [](CFileCipherDlg& d) { PressIn(d, "verify", Qt::Key_Return); }, QDialog::Accepted},
        {"Enter (keypad) in the password box",
         [](CFileCipherDlg& d) { PressIn(d, "password", Qt::Key_Enter, Qt::KeypadModifier); },
         QDialog::Accepted},
        {"Enter on the list", [](CFileCipherDlg& d) { PressIn(d, "fileList", Qt::Key_Return); },
         QDialog::Accepted},
        {"Enter on a check box",
         [](CFileCipherDlg& d) { PressIn(d, "askOverwrite", Qt::Key_Return); }, QDialog::Accepted},
        {"Escape", [](CFileCipherDlg& d) { PressIn(d, "verify", Qt::Key_Escape); },
         QDialog::Rejected},
        {"Escape on a button", [](CFileCipherDlg& d) { PressIn(d, "addFiles", Qt::Key_Escape); },
         QDialog::Rejected},
        {"the close box (and Alt+F4)", [](CFileCipherDlg& d) { d.close(); }, QDialog::Rejected},
        {"Exit clicked",
         [](CFileCipherDlg& d) { QTest::mouseClick(Control<QWidget>(d, "exit"), Qt::LeftButton); },
         QDialog::Rejected},
        {"Enter on Exit", [](CFileCipherDlg& d) { PressIn(d, "exit", Qt::Key_Return); },
         QDialog::Rejected},
        {"Alt+X", [](CFileCipherDlg& d) { PressIn(d, "password", Qt::Key_X, Qt::AltModifier); },
         QDialog::Rejected},
    };
    CModalAnswerer answerer;  // closes any box a road should not have opened
    for (const CRoad& road : roads) {
        // Without this the file saved by the previous road would satisfy SavedOnce() even if the
        // present one saved nothing.
        QFile::remove(SettingsPath());
        CFileCipherDlg dlg;
        Show(dlg, road.name);
        road.take(dlg);
        EXPECT_TRUE(WaitFor([&] { return !dlg.isVisible(); })) << road.name;
        EXPECT_EQ(dlg.result(), road.result) << road.name;
        EXPECT_TRUE(SavedOnce()) << road.name;
        // A marker that a second save would overwrite; finding it intact after the extra done()
        // proves there was none.
        WriteSettings("left alone");
        dlg.done(QDialog::Rejected);  // a second ending is no second save
        EXPECT_EQ(ReadSettings(), "left alone") << road.name;
        // Reading element 0 is sound here because the streamed message is evaluated only when the
        // check fails, that is, when the list has an entry.
        EXPECT_TRUE(answerer.Unexpected().empty()) << road.name << ": " << answerer.Unexpected()[0];
    }
}

TEST(WindowRoads, AltEnterEndsNothingAndPressesNothing) {
    struct SPress {
        const char* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const SPress presses[] = {
        {"password", Qt::Key_Return, Qt::AltModifier},
        {"verify", Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier},
        {"fileList", Qt::Key_Return, Qt::AltModifier},
        {"askOverwrite", Qt::Key_Return, Qt::AltModifier},
        {"addFiles", Qt::Key_Return, Qt::AltModifier},
        {"exit", Qt::Key_Return, Qt::AltModifier},
    };
    CModalAnswerer answerer;  // an Open dialog would be a press of Add files
    CFileCipherDlg dlg;
    Show(dlg, "Alt+Enter");
    for (const SPress& press : presses) {
        PressIn(dlg, press.control, press.key, press.modifiers);
        // Twice the answerer's 10 ms interval, so an ending or a box that comes from a later turn
        // of the event loop is seen before the checks.
        QTest::qWait(20);
        EXPECT_TRUE(dlg.isVisible()) << press.control;
        EXPECT_FALSE(SavedOnce()) << press.control;
    }
    EXPECT_TRUE(answerer.Unexpected().empty()) << answerer.Unexpected()[0];
    // The same keys without Alt do end it: the presses reached the window.
    PressIn(dlg, "password", Qt::Key_Return);
    // The dialog has to end here, otherwise the checks above could pass simply because no key
    // arrived.
    EXPECT_TRUE(WaitFor([&] { return !dlg.isVisible(); }));
    EXPECT_TRUE(SavedOnce());
}

TEST(WindowRoads, ExecReturnsWhenTheDialogEnds) {
    CFileCipherDlg dlg;
    // Queued before exec(), which blocks: the timer fires inside its event loop. Its ASSERT leaves
    // only the lambda, after which the fallback timer below has to end the dialog.
    QTimer::singleShot(0, &dlg, [&] {
        ASSERT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); }));
        QTest::keyClick(Control<QWidget>(dlg, "verify"), Qt::Key_Escape);
    });
    // -2 is neither Accepted nor Rejected, so a dialog ended by this timeout fails the comparison
    // with exec()'s result.
    QTimer::singleShot(kWaitMs, &dlg, [&] { dlg.done(-2); });  // no test hangs
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_TRUE(SavedOnce());
}

}  // namespace
