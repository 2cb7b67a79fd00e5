// The program's own start: the user's language (the catalogues, as the program loads them),
// the application, its main window from its form, settings and placement, shown; ends at the
// first paint (see FirstPaint.h).
#include <QApplication>
#include <QLocale>

#include "FirstPaint.h"
#include "ui/FileCipherDlg.h"
#include "ui/Translations.h"

int main(int argc, char** argv) {
    LoadTranslations(QLocale::system().uiLanguages(), TranslationsFolder());
    QApplication app(argc, argv);
    InstallTranslations();
    QGuiApplication::setDesktopFileName(QStringLiteral("zeltrane"));
    CFirstPaint firstPaint;
    CFileCipherDlg dlg;
    dlg.installEventFilter(&firstPaint);
    dlg.exec();
    return 1;  // not reached: the first paint ends the process
}
