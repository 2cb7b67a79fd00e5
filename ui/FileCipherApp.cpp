#include "FileCipherApp.h"

#include "FileCipherDlg.h"
#include "HelpWindow.h"

CFileCipherApp theApp;

CFileCipherApp::CFileCipherApp() = default;

bool CFileCipherApp::InitInstance() {
    CFileCipherDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}

void CFileCipherApp::OnHelp(QWidget* from) {
    CHelpWindow help(from);
    help.exec();
}
