#include "FileCipherApp.h"

#include <utility>

#include "FileCipherDlg.h"

CFileCipherApp theApp;

void CFileCipherApp::SetStartFiles(std::vector<std::string> paths) {
    m_startFiles = std::move(paths);
}

bool CFileCipherApp::InitInstance() {
    CFileCipherDlg dlg;
    for (const std::string& path : std::exchange(m_startFiles, {})) {
        dlg.AppendPath(path);
    }
    dlg.UpdateControls();
    dlg.exec();
    // Leaving the loop another way (the application quitting) still saves the settings.
    dlg.done(QDialog::Rejected);
    return false;
}
