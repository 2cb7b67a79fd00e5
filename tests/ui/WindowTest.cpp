// The main window as built from its template: geometry, tab order, the state right after
// start, the keys that end it or open the Open dialog and the help, the icon.
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QtTest/QTest>
#include <algorithm>

#include "DialogFixture.h"
#include "ui/DialogUnits.h"
#include "ui/FileCipherApp.h"
#include "ui/HelpWindow.h"

namespace {

using CWindowTest = CDialogTest;

TEST_F(CWindowTest, DialogUnitsComeFromTheDialogFont) {
    const CDialogUnits units = CDialogUnits::FromFont(m_dlg->font());
    ASSERT_EQ(m_dlg->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(units.BaseX(), 7);
    EXPECT_EQ(units.BaseY(), 14);
    EXPECT_EQ(m_dlg->size(), QSize(497, 212));
    EXPECT_EQ(m_dlg->minimumSize(), m_dlg->maximumSize()) << "the window has no sizing border";
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Zeltrane"));
    // Controls sit at their template rectangles.
    EXPECT_EQ(Button(IDC_RUN)->geometry(), QRect(263, 158, 96, 26));
    EXPECT_EQ(Button(IDC_ADD_FILES)->geometry(), QRect(18, 158, 96, 26));
    EXPECT_EQ(List()->geometry(), QRect(18, 35, 210, 114));
    EXPECT_EQ(Edit(IDC_VERIFY)->geometry(), QRect(263, 114, 210, 21));
}

TEST_F(CWindowTest, NoTextIsClippedAndNoLabelRunsIntoAnotherControl) {
    const QList<QWidget*> children = m_dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int texts = 0;
    for (QWidget* w : children) {
        auto* label = qobject_cast<QLabel*>(w);
        auto* check = qobject_cast<QCheckBox*>(w);
        if (label == nullptr && check == nullptr) {
            continue;
        }
        ++texts;
        const QString text = label ? label->text() : check->text();
        const QFontMetrics metrics(w->font());
        const int needed = label ? metrics.horizontalAdvance(text) : check->sizeHint().width();
        EXPECT_LE(needed, w->width()) << text.toStdString();
        EXPECT_LE(w->geometry().right(), m_dlg->width() - 1) << text.toStdString();
        EXPECT_TRUE(m_dlg->rect().contains(w->geometry())) << text.toStdString();
        for (QWidget* other : children) {
            if (other != w && other->isVisible()) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << text.toStdString() << " overlaps " << other->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(texts, 6);  // four labels, two check boxes
}

TEST_F(CWindowTest, PasswordBoxesAreMaskedAndButtonsAreNeverDefault) {
    EXPECT_EQ(Edit(IDC_PASSWORD)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Edit(IDC_VERIFY)->echoMode(), QLineEdit::Password);
    for (int id : {IDC_ADD_FILES, IDC_REMOVE_FILE, IDC_RUN, IDC_EXIT}) {
        EXPECT_FALSE(Button(id)->isDefault()) << id;
        EXPECT_FALSE(Button(id)->autoDefault()) << id;
    }
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(List()->isSortingEnabled());
}

TEST_F(CWindowTest, RightAfterStartFocusOnAddFilesAndGuardedButtonsOff) {
    EXPECT_EQ(QApplication::focusWidget(), Button(IDC_ADD_FILES));
    EXPECT_FALSE(Button(IDC_RUN)->isEnabled());
    EXPECT_FALSE(Button(IDC_REMOVE_FILE)->isEnabled());
    EXPECT_TRUE(Button(IDC_ADD_FILES)->isEnabled());
    EXPECT_TRUE(Button(IDC_EXIT)->isEnabled());
}

TEST_F(CWindowTest, TabWalksTheControlsInTemplateOrder) {
    // Run and Remove file are disabled at start and so are passed over.
    const int expected[] = {IDC_ADD_FILES, IDC_ASK_OVERWRITE, IDC_PASSWORD,       IDC_VERIFY,
                            IDC_EXIT,      IDC_FILE_LIST,     IDC_DELETE_SOURCES, IDC_ADD_FILES};
    for (int id : expected) {
        EXPECT_EQ(QApplication::focusWidget(), m_dlg->GetDlgItem(id)) << "expected " << id;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(CWindowTest, MnemonicsComeFromTheTemplateTexts) {
    EXPECT_EQ(Button(IDC_ADD_FILES)->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
    EXPECT_EQ(Button(IDC_REMOVE_FILE)->shortcut(), QKeySequence(QStringLiteral("Alt+R")));
    EXPECT_EQ(Check(IDC_ASK_OVERWRITE)->shortcut(), QKeySequence(QStringLiteral("Alt+O")));
    EXPECT_EQ(Button(IDC_RUN)->shortcut(), QKeySequence(QStringLiteral("Alt+U")));
    EXPECT_EQ(Button(IDC_EXIT)->shortcut(), QKeySequence(QStringLiteral("Alt+X")));
    EXPECT_TRUE(Check(IDC_DELETE_SOURCES)->shortcut().isEmpty());
}

TEST_F(CWindowTest, EnterOnAddFilesOpensTheOpenDialog) {
    CModalAnswerer answerer;
    bool sawOpenDialog = false;
    answerer.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        sawOpenDialog = dialog != nullptr && dialog->fileMode() == QFileDialog::ExistingFiles &&
                        dialog->nameFilters() == QStringList{QStringLiteral("All files (*)")};
        modal->close();
    });
    QTest::keyClick(Button(IDC_ADD_FILES), Qt::Key_Return);
    EXPECT_TRUE(answerer.Done());
    EXPECT_TRUE(sawOpenDialog);
    EXPECT_TRUE(m_dlg->isVisible()) << "Enter on a push button presses it; the dialog stays";
    EXPECT_EQ(List()->count(), 0);
}

TEST_F(CWindowTest, F1OpensTheHelpAndShiftF1DoesNot) {
    CModalAnswerer answerer;
    QString title;
    answerer.Then([&](QWidget* modal) {
        title = qobject_cast<CHelpWindow*>(modal) ? modal->windowTitle() : QString();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(Edit(IDC_PASSWORD), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_FALSE(answerer.Done()) << "Shift+F1 is not the Help command";
    QTest::keyClick(Edit(IDC_PASSWORD), Qt::Key_F1);
    EXPECT_TRUE(answerer.Done());
    EXPECT_EQ(title, QStringLiteral("Zeltrane Help"));
    EXPECT_TRUE(answerer.Unexpected().empty());
    EXPECT_TRUE(m_dlg->isVisible());
}

TEST_F(CWindowTest, TheIconHasEverySizeAndA16ColourImageAt32) {
    const QList<QSize> sizes = m_dlg->windowIcon().availableSizes();
    for (int side : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
    const QImage image(QStringLiteral(":/icons/zeltrane-32.png"));
    ASSERT_EQ(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 16);
    EXPECT_GE(colours.size(), 4) << "a drawing, not a blank";
}

// Every road out of the dialog passes one place exactly once.
class CCountingDlg : public CFileCipherDlg {
public:
    int m_nDestroyed = 0;

protected:
    void OnDestroy() override { ++m_nDestroyed; }
};

struct CRoad {
    const char* name;
    std::function<void(CCountingDlg&)> take;
    int result;
};

// A key pressed in a control that has the focus, as a user presses it.
void PressIn(CCountingDlg& dlg, int id, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* control = dlg.GetDlgItem(id);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == control; })) << id;
    QTest::keyClick(control, key, modifiers);
}

TEST(WindowRoads, EachEndsTheDialogAndPassesTheOnePlaceOnce) {
    const CRoad roads[] = {
        {"Enter in the verification box",
         [](CCountingDlg& d) { PressIn(d, IDC_VERIFY, Qt::Key_Return); }, IDOK},
        {"Enter (keypad) in the password box",
         [](CCountingDlg& d) { PressIn(d, IDC_PASSWORD, Qt::Key_Enter, Qt::KeypadModifier); },
         IDOK},
        {"Enter on the list", [](CCountingDlg& d) { PressIn(d, IDC_FILE_LIST, Qt::Key_Return); },
         IDOK},
        {"Enter on a check box",
         [](CCountingDlg& d) { PressIn(d, IDC_ASK_OVERWRITE, Qt::Key_Return); }, IDOK},
        {"Escape", [](CCountingDlg& d) { PressIn(d, IDC_VERIFY, Qt::Key_Escape); }, IDCANCEL},
        {"Escape on a button", [](CCountingDlg& d) { PressIn(d, IDC_ADD_FILES, Qt::Key_Escape); },
         IDCANCEL},
        {"the close box (and Alt+F4)", [](CCountingDlg& d) { d.close(); }, IDCANCEL},
        {"Exit clicked",
         [](CCountingDlg& d) { QTest::mouseClick(d.GetDlgItem(IDC_EXIT), Qt::LeftButton); }, 0},
        {"Enter on Exit", [](CCountingDlg& d) { PressIn(d, IDC_EXIT, Qt::Key_Return); }, 0},
        {"Alt+X", [](CCountingDlg& d) { PressIn(d, IDC_PASSWORD, Qt::Key_X, Qt::AltModifier); }, 0},
    };
    CModalAnswerer answerer;  // closes any box a road should not have opened
    for (const CRoad& road : roads) {
        CCountingDlg dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.show();
        ASSERT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); })) << road.name;
        road.take(dlg);
        EXPECT_TRUE(WaitFor([&] { return !dlg.isVisible(); })) << road.name;
        EXPECT_EQ(dlg.result(), road.result) << road.name;
        EXPECT_EQ(dlg.m_nDestroyed, 1) << road.name;
        dlg.done(IDCANCEL);  // a second ending is no second pass
        EXPECT_EQ(dlg.m_nDestroyed, 1) << road.name;
        EXPECT_TRUE(answerer.Unexpected().empty()) << road.name << ": " << answerer.Unexpected()[0];
    }
}

TEST(WindowRoads, DoModalReturnsWhenTheDialogEnds) {
    CCountingDlg dlg;
    QTimer::singleShot(0, &dlg, [&] {
        ASSERT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); }));
        QTest::keyClick(dlg.GetDlgItem(IDC_VERIFY), Qt::Key_Escape);
    });
    QTimer::singleShot(kWaitMs, &dlg, [&] { dlg.done(-2); });  // no test hangs
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nDestroyed, 1);
}

TEST(WindowRoads, InitInstanceRunsTheMainDialogAndReturnsFalse) {
    bool sawMainWindow = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* main = theApp.m_pMainWnd;
        if (main != nullptr && main->isVisible() && main->isActiveWindow()) {
            sawMainWindow = main->windowTitle() == QStringLiteral("Zeltrane");
            QTest::keyClick(main, Qt::Key_Escape);
        }
    });
    timer.start();
    QTimer::singleShot(kWaitMs, [] {
        if (theApp.m_pMainWnd != nullptr) {
            theApp.m_pMainWnd->done(-2);
        }
    });
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_TRUE(sawMainWindow);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

}  // namespace
