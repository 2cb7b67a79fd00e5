// The window tests need one QApplication for the whole run, on the offscreen platform with a
// configured 1024 x 768 screen, and a configuration folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// The window reads and saves its settings; every test starts as a first start would.
class CFreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit CFreshSettings(QString file) : m_file(std::move(file)) {}
    void OnTestStart(const ::testing::TestInfo&) override { QFile::remove(m_file); }

private:
    QString m_file;
};

}  // namespace

int main(int argc, char** argv) {
    // CTest sets the platform; discovery and a run by hand get the same screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZELTRANE_SCREEN_CONFIG);
    }
    QTemporaryDir config;
    if (!config.isValid()) {
        return EXIT_FAILURE;
    }
    // The Open dialog remembers its folder in the user's configuration: keep that here.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new CFreshSettings(config.path() + QStringLiteral("/zeltrane/settings.reg")));
    return RUN_ALL_TESTS();
}
