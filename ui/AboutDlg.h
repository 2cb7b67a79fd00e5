#pragma once

#include "TemplateDialog.h"

// The About box: the program's icon, name, version and where its help is, from its template
// alone. Shown modally over its owner, centred on it; nothing is read back from it.
class CAboutDlg : public CTemplateDialog {
    Q_OBJECT

public:
    // owner is the window the box stands over and blocks while it runs.
    explicit CAboutDlg(QWidget* owner = nullptr);
};
