/*
 * Toggles the cipher suffix on a path: added when absent, removed when present.
 */
#include "cipher/TargetName.h"

#include <cstring>

bool HasCipherSuffix(const std::string& path) {
    const std::size_t length = std::strlen(kCipherSuffix);
    // The size test comes first, or the subtraction would wrap on shorter paths.
    return path.size() >= length && path.compare(path.size() - length, length, kCipherSuffix) == 0;
}

std::string OutputNameFor(const std::string& path) {
    return HasCipherSuffix(path) ? StripSuffix(path) : path + kCipherSuffix;
}

std::string StripSuffix(const std::string& text) {
    return HasCipherSuffix(text) ? text.substr(0, text.size() - std::strlen(kCipherSuffix)) : text;
}
