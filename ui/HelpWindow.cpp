#include "HelpWindow.h"

#include <QShortcut>

#include "ui_HelpWindow.h"

CHelpWindow::CHelpWindow(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CHelpWindow>()) {
    m_ui->setupUi(this);
}

CHelpWindow::~CHelpWindow() = default;

QShortcut* CHelpWindow::AttachTo(QWidget* window) {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(help, &QShortcut::activated, window, [window] {
        CHelpWindow helpWindow(window);
        helpWindow.exec();
    });
    return help;
}
