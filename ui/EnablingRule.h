#pragma once

#include <cstddef>
#include <string>

#include "batch/BatchRun.h"  // kMinPasswordBytes

// Which of the main window's two guarded buttons can be pressed.
struct CButtonStates {
    bool m_bRun;
    bool m_bRemoveFile;
};

// Run: the list holds an entry, the two texts are equal byte for byte and the password has at
// least kMinPasswordBytes bytes (in the locale's 8-bit encoding). Remove file: an entry is
// selected. A pure function of what the window shows.
CButtonStates EnablingRule(std::size_t entryCount, const std::string& password,
                           const std::string& verification, bool hasSelection);

// Why Run cannot be pressed, the first reason of the rule that fails; kNone when it can.
enum class ERunHint { kNone, kAddFiles, kPasswordsDiffer, kPasswordTooShort };
ERunHint RunHintFor(std::size_t entryCount, const std::string& password,
                    const std::string& verification);

// The line the window shows under the password boxes for a reason, in English (the window
// translates it in the context CFileCipherDlg); empty for kNone.
const char* RunHintText(ERunHint hint);
