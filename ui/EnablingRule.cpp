/*
 * Decides from the list and the password texts whether Run can be pressed, and why not. RunHintFor
 * holds the rule and EnablingRule derives the button from it, so the two cannot disagree.
 */
#include "EnablingRule.h"

#include <QtGlobal>

CButtonStates EnablingRule(std::size_t entryCount, const std::string& password,
                           const std::string& verification, bool hasSelection) {
    const bool run = RunHintFor(entryCount, password, verification) == ERunHint::kNone;
    return CButtonStates{run, hasSelection};
}

ERunHint RunHintFor(std::size_t entryCount, const std::string& password,
                    const std::string& verification) {
    if (entryCount == 0) {
        return ERunHint::kAddFiles;
    }
    // Tested before the length, so "ab" against "abc" is reported as a difference.
    if (password != verification) {
        return ERunHint::kPasswordsDiffer;
    }
    // size() counts bytes, not characters: three letters of two bytes each make 6 and pass.
    if (password.size() < kMinPasswordBytes) {
        return ERunHint::kPasswordTooShort;
    }
    return ERunHint::kNone;
}

const char* RunHintText(ERunHint hint) {
    switch (hint) {
        case ERunHint::kAddFiles:
            // QT_TRANSLATE_NOOP only marks the text for translation; the English comes back.
            return QT_TRANSLATE_NOOP("CFileCipherDlg", "Add files to the list");
        case ERunHint::kPasswordsDiffer:
            return QT_TRANSLATE_NOOP("CFileCipherDlg", "The passwords differ");
        case ERunHint::kPasswordTooShort:
            static_assert(kMinPasswordBytes == 6, "the hint names the minimum");
            return QT_TRANSLATE_NOOP("CFileCipherDlg", "The password needs at least 6 bytes");
        case ERunHint::kNone:
            break;
    }
    return "";
}
