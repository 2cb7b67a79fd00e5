/*
 * Rates a password by passing zxcvbn's estimate in bits through two fixed limits, and turns the
 * resulting grade into translated words. StrengthOf joins the first two steps; a caller that
 * already has the bits can use StrengthOfBits alone.
 */
#include "PasswordStrength.h"

#include <zxcvbn.h>

#include <QCoreApplication>

namespace {

// Both limits belong to the grade above them: exactly 40 bits is fair and exactly 64 is strong.
constexpr double kFairFromBits = 40;
constexpr double kStrongFromBits = 64;

}  // namespace

double PasswordEntropyBits(const std::string& password) {
    // zxcvbn reads up to the first zero byte; nothing after it would add to the estimate.
    return ZxcvbnMatch(password.c_str(), nullptr, nullptr);
}

EPasswordStrength StrengthOfBits(double bits) {
    if (bits < kFairFromBits) {
        return EPasswordStrength::kWeak;
    }
    return bits < kStrongFromBits ? EPasswordStrength::kFair : EPasswordStrength::kStrong;
}

EPasswordStrength StrengthOf(const std::string& password) {
    return StrengthOfBits(PasswordEntropyBits(password));
}

QString StrengthWord(EPasswordStrength strength) {
    switch (strength) {
        case EPasswordStrength::kWeak:
            return QCoreApplication::translate("PasswordStrength", "weak");
        case EPasswordStrength::kFair:
            return QCoreApplication::translate("PasswordStrength", "fair");
        // Leaves the switch for the return below, which also gives every path through the function
        // a value.
        case EPasswordStrength::kStrong:
            break;
    }
    return QCoreApplication::translate("PasswordStrength", "strong");
}

QString StrengthDescription(EPasswordStrength strength) {
    return QCoreApplication::translate("PasswordStrength", "Password strength: %1")
        .arg(StrengthWord(strength));
}
