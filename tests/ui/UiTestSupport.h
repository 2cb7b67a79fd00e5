#pragma once

// Helpers for driving the real window from a test: waiting with a timeout, and answering the
// modal boxes a command opens, one after the other, from a timer.

#include <QtCore/qtestsupport_core.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <deque>
#include <functional>
#include <string>
#include <vector>

inline constexpr int kWaitMs = 5000;

// Waits, handling events, until predicate holds; false when kWaitMs pass first.
template <class Predicate>
bool WaitFor(Predicate predicate, int timeoutMs = kWaitMs) {
    return QTest::qWaitFor(predicate, timeoutMs);
}

// Answers the modal windows that appear, in order: each action gets the next visible modal
// window it has not seen. A window nobody expected is recorded and closed, so a test fails
// instead of hanging; so is the wait for a window that never comes (see Done()).
class CModalAnswerer {
public:
    using Action = std::function<void(QWidget*)>;

    CModalAnswerer() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    ~CModalAnswerer() { m_timer.stop(); }

    void Then(Action action) { m_actions.push_back(std::move(action)); }
    bool Done() const { return m_actions.empty(); }
    const std::vector<std::string>& Unexpected() const { return m_unexpected; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool() ||
            modal->property("notAnswerable").toBool()) {
            return;
        }
        modal->setProperty("answered", true);
        if (m_actions.empty()) {
            m_unexpected.push_back(modal->metaObject()->className() + std::string(": ") +
                                   modal->windowTitle().toStdString());
            modal->close();
            return;
        }
        Action action = std::move(m_actions.front());
        m_actions.pop_front();
        action(modal);
    }

    QTimer m_timer;
    std::deque<Action> m_actions;
    std::vector<std::string> m_unexpected;
};

// Calls open, which is to bring up a popup menu, and clicks its entry called text (none: the
// menu is closed). Gives the menu's entries as it showed them, a disabled one marked " (off)".
// A menu that never comes, or stays, is closed after kWaitMs, so a test never hangs.
inline QStringList ChooseFromPopup(const QString& text, const std::function<void()>& open) {
    QStringList shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) {
            return;
        }
        poll.stop();
        for (QAction* action : menu->actions()) {
            shown.push_back(action->text() + (action->isEnabled() ? "" : " (off)"));
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
    });
    poll.start();
    QTimer::singleShot(kWaitMs, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    open();
    return shown;
}
