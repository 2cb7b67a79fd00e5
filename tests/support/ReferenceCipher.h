#pragma once

#include <string>

// What the cipher must write for data and password, worked out here byte by byte from the file
// format alone, without the program's code: byte n is data[n] XOR K[n mod L] with
// K[i] = P[L-1-i] XOR P[i], L the password's length. The password must not be empty.
std::string ReferenceCipher(const std::string& data, const std::string& password);
