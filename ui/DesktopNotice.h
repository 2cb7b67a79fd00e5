#pragma once

class QString;

// Shows a notice through the desktop's notification service (freedesktop Notifications on
// the session bus) and returns at once; nothing happens where no such service runs.
void NotifyDesktop(const QString& summary, const QString& body);
