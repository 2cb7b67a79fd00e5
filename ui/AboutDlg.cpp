/*
 * Sets up the designed form first, then fills in its version and icon, which exist only after
 * setupUi.
 */
#include "AboutDlg.h"

#include "HelpWindow.h"
#include "ProgramIcon.h"
#include "ZeltraneVersion.h"
#include "ui_AboutDlg.h"

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner), m_ui(std::make_unique<Ui::CAboutDlg>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_ui->version->setText(tr("Version %1").arg(QStringLiteral(ZELTRANE_VERSION)));
    m_ui->icon->setPixmap(ProgramIcon().pixmap(32));
    CHelpWindow::AttachTo(this);
}

// Defined here, where Ui::CAboutDlg is complete: unique_ptr cannot delete the type the header only
// declares.
CAboutDlg::~CAboutDlg() = default;
