#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "batch/BatchRun.h"  // kMinPasswordBytes: the window's rule

enum class EPasswordVerdict {
    kAccepted,
    kMismatch,  // the two texts differ
    kTooShort,  // fewer than kMinPasswordBytes bytes
};

// Judges a password and the text typed to verify it (the password itself when it was not
// asked twice), byte for byte.
EPasswordVerdict JudgePassword(std::string_view password, std::string_view verification);

// The one line told for a verdict other than kAccepted.
std::string PasswordVerdictText(EPasswordVerdict verdict);
