#pragma once

// Drives a window that runs its own modal loop (the program's main window) from a timer:
// each step is tried on the active modal window until it says it has acted. A script that
// stalls closes every window after a time limit, so a test fails instead of hanging. Made
// before the QApplication (the program makes its own), it starts with it.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class CWindowScript {
public:
    using Step = std::function<bool(QWidget* modal)>;  // true once it has done its part

    explicit CWindowScript(int limitMs = 20000) : m_nLimitMs(limitMs) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        s_pScript = this;
        if (QCoreApplication::instance() != nullptr) {
            Start();
        } else {
            qAddPreRoutine([] {
                if (s_pScript != nullptr) {
                    s_pScript->Start();
                }
            });
            qAddPostRoutine([] {
                if (s_pScript != nullptr) {
                    s_pScript->m_timer.stop();
                }
            });
        }
    }
    ~CWindowScript() { s_pScript = nullptr; }
    CWindowScript(const CWindowScript&) = delete;
    CWindowScript& operator=(const CWindowScript&) = delete;

    void Then(Step step) { m_steps.push_back(std::move(step)); }
    bool Done() const { return m_steps.empty(); }

private:
    void Start() {
        m_clock.start();
        m_timer.start();
    }
    void Poll() {
        if (m_clock.elapsed() > m_nLimitMs) {
            m_timer.stop();
            QApplication::closeAllWindows();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (m_steps.empty() || modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (m_steps.front()(modal)) {
            m_steps.pop_front();
        }
    }

    int m_nLimitMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    std::deque<Step> m_steps;
    static inline CWindowScript* s_pScript = nullptr;  // the one a QApplication starts
};
