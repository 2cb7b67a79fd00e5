#pragma once

#include <string>

// The name rule: a path ending in ".zlt" is decrypted into the path without it, any other
// path is encrypted into path + ".zlt". Works on the whole path, byte for byte.

inline constexpr const char* kCipherSuffix = ".zlt";

// The path of the file to write when the file at path is processed; never equal to path.
std::string OutputNameFor(const std::string& path);

// A copy of text without its last four bytes if they are exactly ".zlt", else an unchanged copy.
std::string StripSuffix(const std::string& text);
