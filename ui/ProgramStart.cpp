#include "ProgramStart.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DesktopSession.h"
#include "FileCipherDlg.h"
#include "Translations.h"

int ZeltraneMain(int argc, char** argv) {
    // The user's language before anything is said, also the command line's and the display's
    // words (QLocale reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
    LoadTranslations(QLocale::system().uiLanguages(), TranslationsFolder());
    // The arguments as bytes: a file name need not be valid text.
    const SCommandLine command = ParseCommandLine(
        std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), CurrentFolder());
    if (command.m_action != ECommandAction::kStart) {
        std::fputs(command.m_text.c_str(),
                   command.m_action == ECommandAction::kPrint ? stdout : stderr);
        return command.m_nExitCode;
    }
    // Qt would abort with a message about plugins; say which display is missing instead.
    const std::string problem = StartProblem(SessionVariablesNow(), CanConnectToDisplay);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return EXIT_FAILURE;
    }
    // Qt sees no arguments: every one of them is a file for the list.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    InstallTranslations();
    // Lets the desktop match the window to its menu entry and icon (Wayland has no other way).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zeltrane.Zeltrane"));
    CFileCipherDlg dlg;
    dlg.ListStartFiles(command.m_files);
    dlg.exec();
    // Leaving the loop another way (the application quitting) still saves the settings.
    dlg.done(QDialog::Rejected);
    UnloadTranslations();
    // Qt's Wayland plugin (6.4) may hang or abort while it takes its connection down: its
    // event threads race with the teardown. Everything the program keeps is saved by now, and
    // the compositor sees the same end when the process goes: it ends here.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    return EXIT_SUCCESS;
}
