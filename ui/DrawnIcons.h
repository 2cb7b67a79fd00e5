#pragma once

#include <QIcon>

// Small icons drawn at whatever size and scale they are shown, in the palette's text colour:
// sharp at any scale, with no image files or icon theme to look up.

QIcon EncryptIcon();   // a closed padlock: Run encrypts this entry
QIcon DecryptIcon();   // an open padlock: Run decrypts it
QIcon ShowTextIcon();  // an eye: show the password
QIcon HideTextIcon();  // an eye struck through: mask it again
