// The program started without a desktop session says so in one line instead of aborting.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "ui/DesktopSession.h"

namespace {

// Runs the built program as a child process without the three variables that could lead it to a
// display, then checks how it ended and what it wrote to both streams.
TEST(Startup, WithoutADesktopSessionOneLineAndAFailingStatus) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromUtf8(name));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZELTRANE_EXE), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    // A death by signal, as from abort(), would count as CrashExit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError().toStdString(), std::string(kNoDesktopMessage) + "\n");
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

}  // namespace
