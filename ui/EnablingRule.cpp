#include "EnablingRule.h"

CButtonStates EnablingRule(std::size_t entryCount, const std::string& password,
                           const std::string& verification, bool hasSelection) {
    const bool run =
        entryCount != 0 && password == verification && password.size() >= kMinPasswordBytes;
    return CButtonStates{run, hasSelection};
}
