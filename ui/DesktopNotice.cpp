#include "DesktopNotice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QVariantMap>

void NotifyDesktop(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    // Lets the desktop show the program's icon and group the notice with its window.
    hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName());
    notify << QStringLiteral("Zeltrane") << 0u << QStringLiteral("io.github.zeltrane.Zeltrane")
           << summary << body << QStringList() << hints << -1;
    // Not waited for: the window does not hang on a desktop that is slow to answer, and an
    // error (no such service) has nobody to tell.
    bus.send(notify);
}
