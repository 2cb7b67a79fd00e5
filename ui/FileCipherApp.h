#pragma once

#include <string>
#include <vector>

// The application object: one static instance, from static initialisation to process exit.
// InitInstance runs the main window until it ends; nothing in it can fail.
class CFileCipherApp {
public:
    CFileCipherApp() = default;
    CFileCipherApp(const CFileCipherApp&) = delete;
    CFileCipherApp& operator=(const CFileCipherApp&) = delete;

    // Files for the list when the window starts (full paths, in order), as if dropped on it.
    void SetStartFiles(std::vector<std::string> paths);
    // Runs the main window modally to its end. Always false: the program then ends.
    bool InitInstance();

private:
    std::vector<std::string> m_startFiles;
};

extern CFileCipherApp theApp;
