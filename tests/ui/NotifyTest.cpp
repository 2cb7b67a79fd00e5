// The end of a long run told to the desktop when the user is in another window: a
// notification service of the test's own on a session bus of its own (dbus-run-session).
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QVariantMap>
#include <cstdlib>

#include "DialogFixture.h"
#include "tests/support/TestFiles.h"

namespace {

// org.freedesktop.Notifications as a desktop has it, keeping what it was asked to show.
class CTestNotifications : public QDBusVirtualObject {
public:
    struct SNotice {
        QString appName;
        QString summary;
        QString body;
    };

    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QStringLiteral("Notify") || message.arguments().size() != 8) {
            return false;
        }
        const QList<QVariant> args = message.arguments();
        m_notices.push_back({args[0].toString(), args[3].toString(), args[4].toString()});
        connection.send(
            message.createReply(QVariant::fromValue(static_cast<uint>(m_notices.size()))));
        return true;
    }

    std::vector<SNotice> m_notices;
};

class CNotifyTest : public CDialogInFolderTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            GTEST_SKIP() << "no session bus: run under dbus-run-session (ui.Notifications)";
        }
        CDialogInFolderTest::SetUp();
        m_service = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QDBusConnection::SessionBus, QStringLiteral("zeltrane-test-notifications")));
        ASSERT_TRUE(m_service->isConnected());
        ASSERT_TRUE(m_service->registerVirtualObject(
            QStringLiteral("/org/freedesktop/Notifications"), &m_notifications));
        ASSERT_TRUE(m_service->registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    void TearDown() override {
        if (m_service != nullptr) {
            m_service->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
            m_service->unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
            m_service.reset();
            QDBusConnection::disconnectFromBus(QStringLiteral("zeltrane-test-notifications"));
        }
        CDialogInFolderTest::TearDown();
    }

    // A run of one file, ended while the program's windows have the keys or, elsewhere, while
    // another program's window has them.
    void RunWith(bool elsewhere) {
        ASSERT_TRUE(WriteFile(PathOf("a.txt"), "alpha"));
        QFile::remove(m_dir.filePath(QStringLiteral("a.txt.zlt")));
        m_dlg->AppendPaths({PathOf("a.txt")});
        SetPasswords(QStringLiteral("secret"));
        Check("askOverwrite")->setChecked(false);
        if (elsewhere) {
            ASSERT_NO_FATAL_FAILURE(FocusAnotherProgram());
        }
        m_dlg->OnRun();
        ASSERT_TRUE(WaitFor([&] { return !m_dlg->IsRunning(); }));
    }

    // Another program's window takes the keys: a second Zeltrane, focused by the X server.
    void FocusAnotherProgram() {
        m_other.setProgram(QStringLiteral(ZELTRANE_EXE));
        m_other.start();
        ASSERT_TRUE(m_other.waitForStarted());
        const std::string focus = "xdotool search --sync --onlyvisible --pid " +
                                  std::to_string(m_other.processId()) +
                                  " --name '^Zeltrane$' windowfocus --sync";
        ASSERT_EQ(std::system(focus.c_str()), 0);
        ASSERT_TRUE(
            WaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));
    }

    bool OnX() const {
        return QGuiApplication::platformName() == QStringLiteral("xcb") &&
               std::system("command -v xdotool >/dev/null 2>&1") == 0;
    }

    // Sends a notice of its own after whatever the window sent: messages of one connection
    // arrive in order, so once it is seen any notice of the window's has been too.
    void Ping() {
        QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        ping << QStringLiteral("ping") << 0u << QString() << QString() << QString() << QStringList()
             << QVariantMap() << -1;
        QDBusConnection::sessionBus().send(ping);
        ASSERT_TRUE(WaitFor([&] {
            return !m_notifications.m_notices.empty() &&
                   m_notifications.m_notices.back().appName == QStringLiteral("ping");
        }));
    }

    QProcess m_other;
    CModalAnswerer m_answerer;  // closes a box nobody expected, so that nothing hangs
    CTestNotifications m_notifications;
    std::unique_ptr<QDBusConnection> m_service;
};

TEST_F(CNotifyTest, ALongRunEndedWhileTheUserIsElsewhereIsToldToTheDesktop) {
    if (!OnX()) {
        GTEST_SKIP() << "needs another program's window to take the keys: X and xdotool";
    }
    m_dlg->SetDesktopNoticeAfter(0);  // every run counts as long
    RunWith(true);
    const QString line = Control<QLabel>(*m_dlg, "hint")->text();
    EXPECT_EQ(line, QStringLiteral("1 file encrypted"));
    ASSERT_NO_FATAL_FAILURE(Ping());
    ASSERT_EQ(m_notifications.m_notices.size(), 2u) << "the window's notice, then the ping";
    EXPECT_EQ(m_notifications.m_notices[0].appName, QStringLiteral("Zeltrane"));
    EXPECT_EQ(m_notifications.m_notices[0].summary, QStringLiteral("Zeltrane"));
    EXPECT_EQ(m_notifications.m_notices[0].body, line) << "the notice says what the line says";

    // A short run is not told, even with the user elsewhere.
    m_notifications.m_notices.clear();
    m_dlg->SetDesktopNoticeAfter(60 * 60 * 1000);  // no run here lasts an hour
    m_dlg->AppendPaths({PathOf("a.txt")});
    m_dlg->OnRun();
    ASSERT_TRUE(WaitFor([&] { return !m_dlg->IsRunning(); }));
    ASSERT_NO_FATAL_FAILURE(Ping());
    EXPECT_EQ(m_notifications.m_notices.size(), 1u) << "only the ping";
    EXPECT_TRUE(m_answerer.Unexpected().empty());
    m_other.kill();
    m_other.waitForFinished();
}

TEST_F(CNotifyTest, NoNoticeWhileTheProgramHasTheKeys) {
    m_dlg->SetDesktopNoticeAfter(0);
    RunWith(false);
    ASSERT_EQ(Control<QLabel>(*m_dlg, "hint")->text(), QStringLiteral("1 file encrypted"));
    ASSERT_NO_FATAL_FAILURE(Ping());
    EXPECT_EQ(m_notifications.m_notices.size(), 1u) << "only the ping";
}

TEST_F(CNotifyTest, NoServiceNoNoticeAndTheRunEndsAsAlways) {
    if (!OnX()) {
        GTEST_SKIP() << "needs another program's window to take the keys: X and xdotool";
    }
    m_service->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    m_dlg->SetDesktopNoticeAfter(0);
    RunWith(true);
    EXPECT_EQ(Control<QLabel>(*m_dlg, "hint")->text(), QStringLiteral("1 file encrypted"));
    EXPECT_TRUE(m_dlg->isEnabled());
    EXPECT_TRUE(m_notifications.m_notices.empty());
    EXPECT_TRUE(m_answerer.Unexpected().empty());
    m_other.kill();
    m_other.waitForFinished();
}

}  // namespace
