// The program's own start: the application, its main window from its form, settings and
// placement, shown; ends at the first paint (see FirstPaint.h).
#include <QApplication>

#include "FirstPaint.h"
#include "ui/FileCipherDlg.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zeltrane"));
    CFirstPaint firstPaint;
    CFileCipherDlg dlg;
    dlg.installEventFilter(&firstPaint);
    dlg.exec();
    return 1;  // not reached: the first paint ends the process
}
