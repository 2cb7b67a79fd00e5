#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CAboutDlg;
}

// The About box: the program's icon, name, version, who wrote it, where its help is and its
// licence.
// Modal over its owner and centred on it; nothing is read back from it.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    // owner is the window the box stands over and blocks while it runs.
    explicit CAboutDlg(QWidget* owner = nullptr);
    ~CAboutDlg() override;

private:
    std::unique_ptr<Ui::CAboutDlg> m_ui;
};
