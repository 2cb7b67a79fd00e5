#pragma once

#include <QDialog>
#include <memory>

class QShortcut;

namespace Ui {
class CHelpWindow;
}

// The program's short help: what it does, its options and what .zlt means. Shown modally
// over the window that asked for it; closes with its button or Escape.
class CHelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget* parent);
    ~CHelpWindow() override;

    // F1 without Shift, Ctrl or Alt in window opens the help over it; the shortcut is window's.
    static QShortcut* AttachTo(QWidget* window);

private:
    std::unique_ptr<Ui::CHelpWindow> m_ui;
};
