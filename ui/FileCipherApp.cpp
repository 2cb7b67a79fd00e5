#include "FileCipherApp.h"

#include <QTimer>

#include "FileCipherDlg.h"
#include "HelpWindow.h"

CFileCipherApp theApp;

CFileCipherApp::CFileCipherApp() = default;

void CFileCipherApp::SetStartFiles(std::vector<std::string> paths) {
    m_startFiles = std::move(paths);
}

bool CFileCipherApp::InitInstance() {
    CFileCipherDlg dlg;
    m_pMainWnd = &dlg;
    // The list exists once the dialog runs; the files arrive first thing in its loop, before
    // anything the user does, and the buttons follow as after a drop.
    QTimer::singleShot(0, &dlg, [&dlg, paths = std::move(m_startFiles)] {
        for (const std::string& path : paths) {
            dlg.AppendPath(path);
        }
        dlg.UpdateControls();
    });
    m_startFiles.clear();
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}

void CFileCipherApp::OnHelp(QWidget* from) {
    CHelpWindow help(from);
    help.exec();
}
