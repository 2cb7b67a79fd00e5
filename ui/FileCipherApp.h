#pragma once

#include <string>
#include <vector>

class QWidget;
class CFileCipherDlg;

// The application object: one static instance, from static initialisation to process exit.
// InitInstance runs the main dialog until it ends; nothing in it can fail.
class CFileCipherApp {
public:
    CFileCipherApp();
    CFileCipherApp(const CFileCipherApp&) = delete;
    CFileCipherApp& operator=(const CFileCipherApp&) = delete;

    // Files for the list when the dialog starts (full paths, in order), as if dropped on it.
    void SetStartFiles(std::vector<std::string> paths);
    // Runs the main dialog modally to its end. Always false: the program then ends.
    bool InitInstance();
    // The Help command (F1 in either dialog): the program's help, modal over from.
    void OnHelp(QWidget* from);

    CFileCipherDlg* m_pMainWnd = nullptr;  // the main dialog while it runs

private:
    std::vector<std::string> m_startFiles;
};

extern CFileCipherApp theApp;
