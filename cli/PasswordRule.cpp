/*
 * Compares a password with its verification, checks its length and words the verdict.
 */
#include "cli/PasswordRule.h"

#include "batch/MessageText.h"
#include "cli/Gettext.h"

EPasswordVerdict JudgePassword(std::string_view password, std::string_view verification) {
    // Tested first, so differing texts are reported as a mismatch even when they are also too
    // short.
    if (password != verification) {
        return EPasswordVerdict::kMismatch;
    }
    // Counts bytes, not characters: a two-byte UTF-8 letter counts as two.
    if (password.size() < kMinPasswordBytes) {
        return EPasswordVerdict::kTooShort;
    }
    return EPasswordVerdict::kAccepted;
}

std::string PasswordVerdictText(EPasswordVerdict verdict) {
    switch (verdict) {
        case EPasswordVerdict::kMismatch:
            return Tr("The passwords do not match.");
        case EPasswordVerdict::kTooShort:
            return FillIn(Tr("The password must have at least %1 bytes."),
                          {std::to_string(kMinPasswordBytes)});
        case EPasswordVerdict::kAccepted:
            break;
    }
    return std::string();
}
