// Files named on the command line arrive in the window's list in order, as a drop brings them,
// and a run treats them as it treats dropped ones: a missing file fails at Run and stays listed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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

// Started with files, the password is all that is left to give: the password box has the
// focus and Tab goes on from it in the window's order. Started without, Add files has it.
TEST(StartFiles, TheFocusIsInThePasswordBoxWhenFilesAreListed) {
    CTempFolder config;
    ASSERT_FALSE(config.Root().empty());
    ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELTRANE_SCREEN_CONFIG, 1);
    ::setenv("XDG_CONFIG_HOME", config.Root().c_str(), 1);
    struct SRow {
        std::vector<std::string> args;
        const char* focus;
        const char* afterTab;
    };
    const SRow rows[] = {
        {{"zeltrane"}, "addFiles", "askOverwrite"},  // Remove file is off with nothing listed
        {{"zeltrane", "/tmp/a file.txt"}, "password", "verify"},
        {{"zeltrane", "/tmp/a.txt", "/tmp/b.zlt"}, "password", "verify"},
    };
    for (const SRow& row : rows) {
        std::vector<std::string> args = row.args;
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        QString focus;
        QString afterTab;
        CWindowScript script;
        script.Then([&](QWidget* modal) {
            if (QApplication::focusWidget() == nullptr) {
                return false;  // not yet active
            }
            focus = QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            afterTab = QApplication::focusWidget()->objectName();
            modal->close();
            return true;
        });
        EXPECT_EQ(ZeltraneMain(static_cast<int>(args.size()), argv.data()), 0);
        EXPECT_TRUE(script.Done()) << args.size() - 1 << " files: the window never had the focus";
        EXPECT_EQ(focus.toStdString(), row.focus) << args.size() - 1 << " files";
        EXPECT_EQ(afterTab.toStdString(), row.afterTab) << args.size() - 1 << " files";
    }
}

}  // namespace
