#include "FileCipherApp.h"

#include "FileCipherDlg.h"

CFileCipherApp theApp;

bool CFileCipherApp::InitInstance() {
    CFileCipherDlg dlg;
    dlg.exec();
    // Leaving the loop another way (the application quitting) still saves the settings.
    dlg.done(QDialog::Rejected);
    return false;
}
