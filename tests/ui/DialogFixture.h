#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

#include "UiTestSupport.h"
#include "ui/FileCipherDlg.h"

// The main window's controls by the object names of its form.
template <class T>
T* Control(const QWidget& dlg, const char* name) {
    T* control = dlg.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The main dialog, made and shown as the program makes it, with its controls at hand.
class CDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dlg = std::make_unique<CFileCipherDlg>();
        m_dlg->show();
        m_dlg->activateWindow();  // where no window manager hands a new window the keys
        ASSERT_TRUE(WaitFor([&] { return m_dlg->isActiveWindow(); }));
    }
    void TearDown() override { m_dlg.reset(); }

    QPushButton* Button(const char* name) const { return Control<QPushButton>(*m_dlg, name); }
    QLineEdit* Edit(const char* name) const { return Control<QLineEdit>(*m_dlg, name); }
    QCheckBox* Check(const char* name) const { return Control<QCheckBox>(*m_dlg, name); }
    QListWidget* List() const { return Control<QListWidget>(*m_dlg, "fileList"); }

    // Both lists as they stand, display names and paths, after checking they are paired.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < m_dlg->EntryCount(); ++i) {
            paths.push_back(m_dlg->PathAt(i));
        }
        EXPECT_EQ(static_cast<std::size_t>(List()->count()), paths.size());
        for (std::size_t i = 0; i < paths.size() && static_cast<int>(i) < List()->count(); ++i) {
            // The display name, with its folder after it where another entry has that name.
            const std::string text = List()->item(static_cast<int>(i))->text().toStdString();
            const std::string title = FileTitleOfForTest(paths[i]);
            EXPECT_TRUE(text == title || text.starts_with(title + " \u2014 ")) << "entry " << i;
        }
        return paths;
    }

    static std::string FileTitleOfForTest(const std::string& path) {
        // Written apart from the program's own rule: everything after the last '/'.
        std::string title;
        for (char c : path) {
            title = c == '/' ? std::string() : title + c;
        }
        return title;
    }

    std::unique_ptr<CFileCipherDlg> m_dlg;
};

// The main dialog with a temporary folder for the files of its runs.
class CDialogInFolderTest : public CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }
    std::string PathOf(const char* name) const {
        return QFile::encodeName(m_dir.filePath(QString::fromUtf8(name))).toStdString();
    }
    void SetPasswords(const QString& text) {
        Edit("password")->setText(text);
        Edit("verify")->setText(text);
    }

    QTemporaryDir m_dir;
};

// The settings file the windows of the tests read and write, and its text.
inline QString SettingsPath() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/zeltrane/settings.reg");
}
inline std::string ReadSettings() {
    QFile file(SettingsPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return "<no file>";
    }
    return file.readAll().toStdString();
}
inline void WriteSettings(const std::string& text) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsPath()).path()));
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())),
              static_cast<qint64>(text.size()));
}

// Presses Run in dlg and waits until the run has ended (limitMs for a long one).
inline bool ClickRunAndWait(CFileCipherDlg& dlg, int limitMs = 60000) {
    QTest::mouseClick(Control<QPushButton>(dlg, "run"), Qt::LeftButton);
    return WaitFor([&] { return !dlg.IsRunning(); }, limitMs);
}
