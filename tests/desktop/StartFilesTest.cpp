// Files named on the command line arrive in the window's list in order, as a drop brings them,
// and a run treats them as it treats dropped ones: a missing file fails at Run and stays listed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "WindowScript.h"
#include "batch/BatchMessages.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"
#include "ui/CommandLine.h"
#include "ui/FileCipherApp.h"
#include "ui/FileCipherDlg.h"

namespace {

TEST(StartFiles, ListedInOrderAsIfDroppedAndAMissingOneFailsAtRun) {
    CTempFolder dir;
    CTempFolder config;
    ASSERT_FALSE(dir.Root().empty());
    ASSERT_FALSE(config.Root().empty());
    ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELTRANE_SCREEN_CONFIG, 1);
    ::setenv("XDG_CONFIG_HOME", config.Root().c_str(), 1);
    const std::string notUtf8 = "caf\xe9 \xff.bin";
    ASSERT_TRUE(WriteFile(dir.Path("plain.txt"), "plain bytes"));
    ASSERT_TRUE(WriteFile(dir.Path(notUtf8), std::string("\0\x01 other", 8)));

    // As the program is started from dir: two relative names and a full one.
    const SCommandLine command =
        ParseCommandLine({notUtf8, "missing.txt", dir.Path("plain.txt")}, dir.Root());
    ASSERT_EQ(command.m_action, ECommandAction::kStart);
    const std::vector<std::string> expected = {dir.Path(notUtf8), dir.Path("missing.txt"),
                                               dir.Path("plain.txt")};
    ASSERT_EQ(command.m_files, expected);

    int argc = 1;
    char name[] = "desktop_window_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    theApp.SetStartFiles(command.m_files);

    std::vector<std::string> listed;
    std::vector<std::string> left;
    QString caption;
    QString text;
    CWindowScript script;
    script.Then([&](QWidget* modal) {
        auto* dlg = qobject_cast<CFileCipherDlg*>(modal);
        if (dlg == nullptr || dlg->EntryCount() == 0) {
            return false;
        }
        for (std::size_t i = 0; i < dlg->EntryCount(); ++i) {
            listed.push_back(dlg->PathAt(i));
        }
        for (QLineEdit* edit : dlg->findChildren<QLineEdit*>()) {
            edit->setText(QStringLiteral("Secret7"));
        }
        for (QPushButton* button : dlg->findChildren<QPushButton*>()) {
            if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Run")) {
                // From the loop, not from here: the run's message box has its own.
                QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
            }
        }
        return true;
    });
    script.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            return false;
        }
        caption = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    script.Then([&](QWidget* modal) {
        auto* dlg = qobject_cast<CFileCipherDlg*>(modal);
        if (dlg == nullptr || dlg->EntryCount() != 1) {
            return false;
        }
        left.push_back(dlg->PathAt(0));
        dlg->close();
        return true;
    });
    theApp.InitInstance();

    EXPECT_TRUE(script.Done()) << "the window ended before every step ran";
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(caption, QStringLiteral("Error"));
    EXPECT_EQ(text, QString::fromLocal8Bit(InputNotOpenText(dir.Path("missing.txt"))));
    EXPECT_EQ(left, std::vector<std::string>{dir.Path("missing.txt")});
    EXPECT_EQ(ReadFile(dir.Path(notUtf8 + ".zlt")),
              ReferenceCipher(std::string("\0\x01 other", 8), "Secret7"));
    EXPECT_EQ(ReadFile(dir.Path("plain.txt.zlt")), ReferenceCipher("plain bytes", "Secret7"));
}

}  // namespace
