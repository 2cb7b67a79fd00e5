#pragma once

#include <libintl.h>

#include <string>

#include "batch/MessageText.h"

// The command line's texts are English in the sources and gettext's msgids; main binds the
// catalogue (domain zeltrane-cli) and the user's locale. Without them, as in the tests that
// call the logic directly, every text is its English original. Placeholders are %1, %2, ...
// (FillIn), so that a translation can put them in its own order.
inline constexpr const char* kTextDomain = "zeltrane-cli";

inline std::string Tr(const char* english) {
    return dgettext(kTextDomain, english);
}

// The text for a count n, in the language's plural form.
inline std::string TrN(const char* one, const char* many, unsigned long n) {
    return dngettext(kTextDomain, one, many, n);
}

// Marks a text for the catalogue where it is looked up later (Tr on a variable).
#define N_(text) text
