#pragma once

// What reaches the accessibility bus, seen in the test's own process: while a CAccessibleEvents
// lives, every event the program sends is recorded here instead of going to the bridge. Qt
// sends events only while its bridge is on: on X with QT_LINUX_ACCESSIBILITY_ALWAYS_ON set (the
// ui.Accessibility run), not on the offscreen platform.
#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <vector>

class CAccessibleEvents {
public:
    struct SEvent {
        QPointer<QObject> object;
        QAccessible::Event type;
    };

    CAccessibleEvents() {
        Events().clear();
        m_previous = QAccessible::installUpdateHandler(&Record);
    }
    ~CAccessibleEvents() { QAccessible::installUpdateHandler(m_previous); }

    // Whether the program's events are sent at all here.
    static bool Sent() { return QAccessible::isActive(); }
    CAccessibleEvents(const CAccessibleEvents&) = delete;
    CAccessibleEvents& operator=(const CAccessibleEvents&) = delete;

    // How many events of type were sent for object since the last Clear.
    int Count(const QObject* object, QAccessible::Event type) const {
        int n = 0;
        for (const SEvent& event : Events()) {
            n += event.object == object && event.type == type ? 1 : 0;
        }
        return n;
    }
    void Clear() { Events().clear(); }

private:
    static std::vector<SEvent>& Events() {
        static std::vector<SEvent> events;
        return events;
    }
    static void Record(QAccessibleEvent* event) {
        Events().push_back({event->object(), event->type()});
    }

    QAccessible::UpdateHandler m_previous = nullptr;
};
