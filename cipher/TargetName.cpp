#include "cipher/TargetName.h"

#include <cstring>

namespace {

bool EndsInSuffix(const std::string& text) {
    const std::size_t length = std::strlen(kCipherSuffix);
    return text.size() >= length && text.compare(text.size() - length, length, kCipherSuffix) == 0;
}

}  // namespace

std::string OutputNameFor(const std::string& path) {
    return EndsInSuffix(path) ? StripSuffix(path) : path + kCipherSuffix;
}

std::string StripSuffix(const std::string& text) {
    return EndsInSuffix(text) ? text.substr(0, text.size() - std::strlen(kCipherSuffix)) : text;
}
