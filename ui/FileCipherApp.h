#pragma once

// The application object: one static instance, from static initialisation to process exit.
// InitInstance runs the main window until it ends; nothing in it can fail.
class CFileCipherApp {
public:
    CFileCipherApp() = default;
    CFileCipherApp(const CFileCipherApp&) = delete;
    CFileCipherApp& operator=(const CFileCipherApp&) = delete;

    // Runs the main window modally to its end. Always false: the program then ends.
    bool InitInstance();
};

extern CFileCipherApp theApp;
