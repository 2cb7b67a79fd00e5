#pragma once

#include <QDialog>

// The program's short help: what it does, its two options and what .zlt means. Shown modally
// over the window that asked for it; closes with its button, Enter or Escape.
class CHelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget* parent);
};
