#include "cli/PasswordRule.h"

EPasswordVerdict JudgePassword(std::string_view password, std::string_view verification) {
    if (password != verification) {
        return EPasswordVerdict::kMismatch;
    }
    if (password.size() < kMinPasswordBytes) {
        return EPasswordVerdict::kTooShort;
    }
    return EPasswordVerdict::kAccepted;
}

std::string PasswordVerdictText(EPasswordVerdict verdict) {
    switch (verdict) {
        case EPasswordVerdict::kMismatch:
            return "The passwords do not match.";
        case EPasswordVerdict::kTooShort:
            return "The password must have at least " + std::to_string(kMinPasswordBytes) +
                   " bytes.";
        case EPasswordVerdict::kAccepted:
            break;
    }
    return std::string();
}
