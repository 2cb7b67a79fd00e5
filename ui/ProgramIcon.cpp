#include "ProgramIcon.h"

#include <QDir>

QIcon ProgramIcon() {
    // The resources live in a static library: registering them here keeps the linker from
    // dropping them.
    static const bool registered = [] {
        Q_INIT_RESOURCE(zeltrane);
        return true;
    }();
    static_cast<void>(registered);
    QIcon icon;
    for (const QString& name : QDir(QStringLiteral(":/icons")).entryList(QDir::Files)) {
        icon.addFile(QStringLiteral(":/icons/") + name);
    }
    return icon;
}
