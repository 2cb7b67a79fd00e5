#include "HelpWindow.h"

#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

#include "ui_HelpWindow.h"

CHelpWindow::CHelpWindow(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CHelpWindow>()) {
    m_ui->setupUi(this);
    // The whole text at the label's width where the screen has room for it (a long translation,
    // a large font or scale may not), else as much as two thirds of the screen and a scroll bar.
    QLabel& text = *m_ui->text;
    const int width = text.minimumWidth();
    const QScreen* shown = parent != nullptr ? parent->screen() : screen();
    const int room = shown != nullptr ? shown->availableGeometry().height() * 2 / 3 : 600;
    m_ui->scroll->setMinimumSize(width + m_ui->scroll->verticalScrollBar()->sizeHint().width(),
                                 std::min(text.heightForWidth(width), room));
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
