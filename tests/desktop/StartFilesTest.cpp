// Files named on the command line arrive in the window's list in order, as a drop brings them,
// and a run treats them as it treats dropped ones: a missing file fails at Run and stays listed.
#include <gtest/gtest.h>
#include <unistd.h>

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
#include "ui/FileCipherDlg.h"
#include "ui/ProgramStart.h"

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

    // The program started from dir with two relative names and a full one, as a shell or a
    // file manager (Exec=zeltrane %F) starts it.
    ASSERT_EQ(::chdir(dir.Root().c_str()), 0);
    char* real = ::realpath(".", nullptr);  // the folder as the kernel names it
    ASSERT_NE(real, nullptr);
    const std::string here = real;
    std::free(real);
    const std::vector<std::string> expected = {here + "/" + notUtf8, here + "/missing.txt",
                                               dir.Path("plain.txt")};
    std::string args[] = {"zeltrane", notUtf8, "missing.txt", dir.Path("plain.txt")};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};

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
    EXPECT_EQ(ZeltraneMain(4, argv), 0);
    ASSERT_EQ(::chdir("/"), 0);  // before dir goes

    EXPECT_TRUE(script.Done()) << "the window ended before every step ran";
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(caption, QStringLiteral("Error"));
    EXPECT_EQ(text, QString::fromLocal8Bit(InputNotOpenText(expected[1])));
    EXPECT_EQ(left, std::vector<std::string>{expected[1]});
    EXPECT_EQ(ReadFile(dir.Path(notUtf8 + ".zlt")),
              ReferenceCipher(std::string("\0\x01 other", 8), "Secret7"));
    EXPECT_EQ(ReadFile(dir.Path("plain.txt.zlt")), ReferenceCipher("plain bytes", "Secret7"));
}

}  // namespace
