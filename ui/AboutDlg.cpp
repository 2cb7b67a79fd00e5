#include "AboutDlg.h"

#include "res/Resource.h"

CAboutDlg::CAboutDlg(QWidget* owner) : CTemplateDialog(IDD_ABOUTBOX, owner) {}
