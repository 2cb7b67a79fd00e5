#pragma once

#include <span>

// The images of an icon resource, one per size, as file names under res/icons/. The 32 x 32
// image has 16 colours; the others serve today's larger desktops.
struct CIconImage {
    int m_nSize;  // width and height in pixels
    const char* m_pszFile;
};

// The images of the icon with the given id; empty when the program has no such icon.
std::span<const CIconImage> FindIconImages(int id);
