#pragma once

#include <string>

// The name rule: a path ending in ".zlt" is decrypted into the path without it, any other
// path is encrypted into path + ".zlt". Works on the whole path, byte for byte.

inline constexpr const char* kCipherSuffix = ".zlt";

// Which way a file goes: as its name says, or as asked (a name the direction does not take is
// left alone).
enum class EDirection {
    kByName,   // .zlt is decrypted, anything else encrypted
    kEncrypt,  // every file encrypted; a name already ending in .zlt is left alone
    kDecrypt,  // only names ending in .zlt, decrypted; others left alone
};

// True when path ends in ".zlt", byte for byte.
bool HasCipherSuffix(const std::string& path);

// The path of the file to write when the file at path is processed; never equal to path.
std::string OutputNameFor(const std::string& path);

// A copy of text without its last four bytes if they are exactly ".zlt", else an unchanged copy.
std::string StripSuffix(const std::string& text);
