#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "UiTestSupport.h"
#include "res/Resource.h"
#include "ui/FileCipherDlg.h"

// The main dialog, made and shown as the program makes it, with its controls at hand.
class CDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dlg = std::make_unique<CFileCipherDlg>();
        ASSERT_TRUE(m_dlg->Create());
        m_dlg->show();
        ASSERT_TRUE(WaitFor([&] { return m_dlg->isActiveWindow(); }));
    }
    void TearDown() override { m_dlg.reset(); }

    QPushButton* Button(int id) const { return static_cast<QPushButton*>(m_dlg->GetDlgItem(id)); }
    QLineEdit* Edit(int id) const { return static_cast<QLineEdit*>(m_dlg->GetDlgItem(id)); }
    QCheckBox* Check(int id) const { return static_cast<QCheckBox*>(m_dlg->GetDlgItem(id)); }
    QListWidget* List() const {
        return static_cast<QListWidget*>(m_dlg->GetDlgItem(IDC_FILE_LIST));
    }

    // Both lists as they stand, display names and paths, after checking they are paired.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths = *m_dlg->m_pathList;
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
