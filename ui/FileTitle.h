#pragma once

#include <string>

// The display name of a path: the bytes after its last '/', the whole path when it has none,
// the empty text when it ends in '/'. A backslash is an ordinary character.
std::string FileTitleOf(const std::string& path);
