// A bare Qt dialog with the main window's widgets and texts, laid out in code, nothing else:
// the yardstick for the program's start. Ends at the first paint (see FirstPaint.h).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CFirstPaint firstPaint;
    QDialog dlg;
    dlg.setWindowTitle(QStringLiteral("Zeltrane"));
    auto* grid = new QGridLayout(&dlg);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(new QLabel(QStringLiteral("Files to encrypt/decrypt:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Password to use:")), 0, 1);
    grid->addWidget(new QListWidget, 1, 0);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Type your password below:")));
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    boxes->addWidget(password);
    boxes->addWidget(new QLabel(QStringLiteral("Verify your password below:")));
    auto* verify = new QLineEdit;
    verify->setEchoMode(QLineEdit::Password);
    boxes->addWidget(verify);
    boxes->addWidget(new QLabel(QStringLiteral("Add files to the list")));
    grid->addLayout(boxes, 1, 1);
    auto* left = new QHBoxLayout;
    left->addWidget(new QPushButton(QStringLiteral("&Add files...")));
    left->addWidget(new QPushButton(QStringLiteral("&Remove file")));
    grid->addLayout(left, 2, 0);
    auto* right = new QHBoxLayout;
    right->addWidget(new QPushButton(QStringLiteral("R&un")));
    right->addWidget(new QPushButton(QStringLiteral("E&xit")));
    grid->addLayout(right, 2, 1);
    grid->addWidget(new QCheckBox(QStringLiteral("Ask before &overwriting a file")), 3, 0);
    grid->addWidget(new QCheckBox(QStringLiteral("Automatically delete source files")), 3, 1);
    dlg.installEventFilter(&firstPaint);
    dlg.exec();
    return 1;  // not reached: the first paint ends the process
}
