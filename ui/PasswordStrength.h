#pragma once

#include <QString>
#include <string>

// How hard a password is to guess, as zxcvbn estimates it (the estimate the best-known password
// managers show): advice under the boxes, never a rule that enables or refuses anything.
enum class EPasswordStrength { kWeak, kFair, kStrong };

// zxcvbn's estimate for password, in bits: the guesses an attacker who tries common words,
// names, dates, keyboard walks and substitutions first would need, as a power of two.
double PasswordEntropyBits(const std::string& password);

// Below 40 bits weak, below 64 fair, from 64 on strong.
EPasswordStrength StrengthOfBits(double bits);
EPasswordStrength StrengthOf(const std::string& password);

// The word under the boxes: "weak", "fair", "strong".
QString StrengthWord(EPasswordStrength strength);
// What the password boxes tell a screen reader: "Password strength: weak".
QString StrengthDescription(EPasswordStrength strength);
