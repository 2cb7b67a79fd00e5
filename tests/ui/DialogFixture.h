#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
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
            EXPECT_EQ(List()->item(static_cast<int>(i))->text().toStdString(),
                      FileTitleOfForTest(paths[i]))
                << "entry " << i;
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

// Counts the passes through the destroy handler, which still saves.
class CCountingSaveDlg : public CFileCipherDlg {
public:
    int m_nSaved = 0;

protected:
    void OnDestroy() override {
        ++m_nSaved;
        CFileCipherDlg::OnDestroy();
    }
};
