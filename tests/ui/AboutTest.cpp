// The window menu and the About box: the menu's items and how it opens, the box's texts and
// ways out, and the main window blocked while it is up.
#include <QLabel>
#include <QMenu>
#include <QWindow>
#include <QtTest/QTest>

#include "DialogFixture.h"
#include "ZeltraneVersion.h"
#include "ui/AboutDlg.h"
#include "ui/HelpWindow.h"

namespace {

struct SItem {
    QString name;
    QString text;
    bool separator;
};

std::vector<SItem> Items(const QMenu* menu) {
    std::vector<SItem> items;
    for (const QAction* action : menu->actions()) {
        items.push_back({action->objectName(), action->text(), action->isSeparator()});
    }
    return items;
}

class CWindowMenuTest : public CDialogTest {
protected:
    QMenu* Menu() const { return Control<QMenu>(*m_dlg, "windowMenu"); }
    // A right click as the window system delivers it, so that Qt makes its context menu
    // event; pos is in the dialog's coordinates.
    void RightClick(const QPoint& pos) {
        QTest::mouseClick(m_dlg->windowHandle(), Qt::RightButton, {}, pos);
    }
    // A right click a little inside control's top-left corner.
    void RightClickOn(const QWidget* control) {
        RightClick(control->mapTo(m_dlg.get(), QPoint(3, 3)));
    }
};

TEST_F(CWindowMenuTest, MinimizeCloseASeparatorAndTheAboutEntry) {
    const std::vector<SItem> items = Items(Menu());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, QStringLiteral("Mi&nimize"));
    EXPECT_EQ(items[0].name, QStringLiteral("minimizeAction"));
    EXPECT_TRUE(items[1].text.startsWith(QStringLiteral("&Close")));
    EXPECT_EQ(items[1].name, QStringLiteral("closeAction"));
    EXPECT_TRUE(items[2].separator);
    EXPECT_EQ(items[3].text, QStringLiteral("&About Zeltrane..."));
    EXPECT_EQ(items[3].name, QStringLiteral("aboutAction"));
}

// Answers each showing of the window menu by choosing the item with the given command, or by
// closing the menu when there is none, and counts the showings. Any other popup (a control's
// own menu) is closed and not counted.
class CPopupAnswerer {
public:
    CPopupAnswerer(QMenu* windowMenu, QString choose)
        : m_pWindowMenu(windowMenu), m_choose(std::move(choose)) {
        QObject::connect(windowMenu, &QMenu::aboutToShow, &m_timer, [this] {
            ++m_nOpened;
            m_pWindowMenu->setProperty("answered", false);
        });
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    int Opened() const { return m_nOpened; }

private:
    void Poll() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible() || menu->property("answered").toBool()) {
            return;
        }
        menu->setProperty("answered", true);
        if (menu == m_pWindowMenu) {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->objectName() == m_choose) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
        }
        menu->close();
    }

    QTimer m_timer;
    QMenu* m_pWindowMenu;
    QString m_choose;  // an action's object name; empty closes the menu
    int m_nOpened = 0;
};

TEST_F(CWindowMenuTest, RightClickMenuKeyAndShiftF10OpenItOnTheBackgroundOnly) {
    struct SOpen {
        const char* name;
        std::function<void()> open;
        int opened;
    };
    const SOpen ways[] = {
        {"right click on the background", [&] { RightClick(QPoint(250, 5)); }, 1},
        {"right click on a label",
         [&] {
             const QList<QLabel*> labels = m_dlg->findChildren<QLabel*>();
             RightClickOn(labels.front());
         },
         1},
        {"right click on a button", [&] { RightClickOn(Button("exit")); }, 0},
        {"right click on the list", [&] { RightClickOn(List()); }, 0},
        {"right click on a check box", [&] { RightClickOn(Check("deleteSources")); }, 0},
        {"right click in a password box", [&] { RightClickOn(Edit("password")); }, 0},
        {"Menu key", [&] { QTest::keyClick(Button("addFiles"), Qt::Key_Menu); }, 1},
        {"Shift+F10", [&] { QTest::keyClick(Button("addFiles"), Qt::Key_F10, Qt::ShiftModifier); },
         1},
        {"F10 alone", [&] { QTest::keyClick(Button("addFiles"), Qt::Key_F10); }, 0},
    };
    for (const SOpen& way : ways) {
        CPopupAnswerer answerer(Menu(), QString());  // closes the menu
        way.open();
        QTest::qWait(50);
        EXPECT_EQ(answerer.Opened(), way.opened) << way.name;
        EXPECT_TRUE(m_dlg->isVisible()) << way.name;
    }
}

TEST_F(CWindowMenuTest, MinimizeFromTheMenuMinimizesAndCloseEndsTheDialog) {
    {
        CPopupAnswerer answerer(Menu(), QStringLiteral("minimizeAction"));
        QTest::keyClick(Button("addFiles"), Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(WaitFor([&] { return m_dlg->isMinimized(); }));
        EXPECT_EQ(answerer.Opened(), 1);
    }
    m_dlg->showNormal();
    ASSERT_TRUE(WaitFor([&] { return !m_dlg->isMinimized(); }));
    CPopupAnswerer answerer(Menu(), QStringLiteral("closeAction"));
    QTest::keyClick(Button("addFiles"), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(WaitFor([&] { return !m_dlg->isVisible(); }));
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

// What the About box shows, checked while it is up.
struct SAboutSeen {
    bool isAbout = false;
    QString title;
    std::vector<QString> texts;  // the labels in the form's order; "<icon>" for the icon
    bool okDefault = false;
    bool mainBlocked = false;
    QPoint centreOffset;
};

SAboutSeen LookAt(QWidget* modal, CFileCipherDlg& main) {
    SAboutSeen seen;
    seen.isAbout = qobject_cast<CAboutDlg*>(modal) != nullptr;
    seen.title = modal->windowTitle();
    for (QLabel* label : modal->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        seen.texts.push_back(label->pixmap().isNull() ? label->text() : QStringLiteral("<icon>"));
    }
    const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
    seen.okDefault = buttons.size() == 1 && buttons.front()->text() == QStringLiteral("OK") &&
                     buttons.front()->isDefault();
    // A click on Exit and Escape, sent as the window system sends them, do not reach it.
    QWidget* exitButton = Control<QWidget>(main, "exit");
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                      exitButton->mapTo(&main, exitButton->rect().center()));
    QTest::keyClick(main.windowHandle(), Qt::Key_Escape);
    QTest::qWait(20);
    seen.mainBlocked = main.isVisible() && QApplication::activeModalWidget() == modal;
    seen.centreOffset = modal->frameGeometry().center() - main.frameGeometry().center();
    return seen;
}

TEST_F(CWindowMenuTest, TheAboutBoxOpensOverTheBlockedMainWindow) {
    CModalAnswerer answerer;
    SAboutSeen seen;
    answerer.Then([&](QWidget* modal) {
        seen = LookAt(modal, *m_dlg);
        QTest::mouseClick(modal->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QTimer::singleShot(kWaitMs, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();  // never hang
        }
    });
    m_dlg->OnAbout();
    EXPECT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.Unexpected().empty());
    EXPECT_TRUE(seen.isAbout);
    EXPECT_EQ(seen.title, QStringLiteral("About Zeltrane"));
    const std::vector<QString> texts = {
        QStringLiteral("<icon>"),
        QStringLiteral("Zeltrane"),
        QStringLiteral("Version " ZELTRANE_VERSION),
        QStringLiteral("Written by the Zeltrane developers"),
        QStringLiteral("Help: press F1"),
        QStringLiteral("Licensed under the GNU GPL version 3 or later"),
        QStringLiteral("There is NO WARRANTY, to the extent permitted by law.")};
    EXPECT_EQ(seen.texts, texts);
    EXPECT_TRUE(seen.okDefault);
    EXPECT_TRUE(seen.mainBlocked);
    EXPECT_LE(std::abs(seen.centreOffset.x()), 1) << "centred over the main window";
    EXPECT_LE(std::abs(seen.centreOffset.y()), 1) << "centred over the main window";
    // Afterwards the main window takes input again.
    EXPECT_TRUE(m_dlg->isVisible());
    QTest::keyClick(m_dlg->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([&] { return !m_dlg->isVisible(); }));
}

TEST_F(CWindowMenuTest, TheAboutEntryOfTheMenuOpensTheBox) {
    CModalAnswerer answerer;
    bool sawAbout = false;
    answerer.Then([&](QWidget* modal) {
        sawAbout = qobject_cast<CAboutDlg*>(modal) != nullptr;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    CPopupAnswerer popup(Menu(), QStringLiteral("aboutAction"));
    RightClick(QPoint(250, 5));
    EXPECT_TRUE(WaitFor([&] { return answerer.Done(); }));
    EXPECT_TRUE(sawAbout);
    EXPECT_TRUE(m_dlg->isVisible());
}

TEST_F(CWindowMenuTest, TheAboutBoxEndsByOkEnterEscapeAndItsCloseBoxAndF1OpensHelp) {
    struct SEnd {
        const char* name;
        std::function<void(QWidget*)> end;
    };
    const SEnd ends[] = {
        {"OK", [](QWidget* m) { QTest::mouseClick(m->findChild<QPushButton*>(), Qt::LeftButton); }},
        {"Enter",
         [](QWidget* m) {
             QTest::keyClick(m->focusWidget() ? m->focusWidget() : m, Qt::Key_Return);
         }},
        {"Escape", [](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); }},
        {"the close box", [](QWidget* m) { m->close(); }},
    };
    for (const SEnd& end : ends) {
        CModalAnswerer answerer;
        QString helpTitle;
        bool stillUp = false;
        answerer.Then([&](QWidget* modal) {
            // The help runs inside this answer, so another answerer takes it.
            CModalAnswerer inner;
            inner.Then([&](QWidget* help) {
                helpTitle = qobject_cast<CHelpWindow*>(help) ? help->windowTitle() : QString();
                QTest::keyClick(help, Qt::Key_Escape);
            });
            // F1 is the active window's shortcut: the box has to be active first. A loaded
            // machine may hand the activation on late, after the box was seen active: then the
            // key finds no shortcut and is pressed again (the help, when it comes, is modal and
            // answered inside the press).
            for (int attempt = 0; attempt < 5 && !inner.Done(); ++attempt) {
                ASSERT_TRUE(WaitFor([&] { return modal->isActiveWindow(); })) << end.name;
                QTest::keyClick(modal, Qt::Key_F1);
            }
            stillUp = inner.Done() && modal->isVisible();
            end.end(modal);
        });
        QTimer::singleShot(kWaitMs, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        m_dlg->OnAbout();
        EXPECT_TRUE(answerer.Done()) << end.name;
        EXPECT_TRUE(answerer.Unexpected().empty()) << end.name;
        EXPECT_EQ(helpTitle, QStringLiteral("Zeltrane Help")) << end.name;
        EXPECT_TRUE(stillUp) << end.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << end.name;
        EXPECT_TRUE(m_dlg->isVisible()) << end.name;
    }
}

TEST(AboutBox, SizesItselfFromItsLayoutAndClipsNoText) {
    CAboutDlg about;
    about.show();
    ASSERT_TRUE(WaitFor([&] { return about.isVisible(); }));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(about.size(), about.sizeHint());
    const QList<QLabel*> labels = about.findChildren<QLabel*>();
    EXPECT_EQ(labels.size(), 7) << "the icon and six lines, none empty";
    for (QLabel* label : labels) {
        EXPECT_TRUE(about.rect().contains(label->geometry())) << label->text().toStdString();
        if (!label->pixmap().isNull()) {
            EXPECT_GE(label->width(), 32);
            EXPECT_GE(label->height(), 32);
            continue;
        }
        EXPECT_FALSE(label->text().isEmpty());
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(needed, label->width()) << label->text().toStdString();
    }
    about.done(QDialog::Accepted);
}

}  // namespace
