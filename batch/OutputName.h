#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "batch/RunEntry.h"
#include "batch/RunPlaces.h"

class CBatchHost;

// What is at an output's name and what the run may do about it, and giving a complete output
// its name. Nothing at the name is replaced without the user's consent (or ask off), consent
// holds only for the file it was given for, and an output is never written through a link.

enum class EVerdict {
    kFree,     // nothing is at the name
    kReplace,  // what is there may be replaced
    kAsk,      // the user must be asked first
    kRefuse,   // never written: the output cannot be opened (refusal tells)
};

struct SVerdict {
    EVerdict verdict = EVerdict::kFree;
    SFileId identity;     // what is at the name (the name itself: a link, not its target)
    mode_t mode = 07777;  // its permission bits when it is a regular file
    bool bLink = false;   // the name is a symbolic link
    SRunMessage refusal;  // for kRefuse
};

// Looks at output's name. source is the file being written from (the input itself is never
// written under another of its names); consented what the user agreed to replace there.
SVerdict JudgeOutput(const std::string& output, const SPlace& place, const SFileId& source,
                     const std::optional<SFileId>& consented, bool askOverwrite);

// After Yes to the question about what asked saw: kReplace, or kRefuse when the user may not
// write that file (a read-only output stays as it is).
SVerdict AfterYes(const std::string& output, const SPlace& place, const SVerdict& asked);

enum class ELinkOutcome {
    kLinked,  // the output has its name
    kAsk,     // something else is at the name now: the user must be asked (asker was null)
    kKept,    // the user said No, or what is there may not be replaced (told in entry.told)
    kFailed,  // the name could not be given (told in entry.told); the output is unnamed
};

// Gives the entry's complete output its name: a name that was free only while it still is,
// what the user agreed to replace only while it is still there; whatever else is there now goes
// through the same checks and question as at the start. The question is asked through asker;
// with asker null, kAsk says one is due and nothing has changed.
ELinkOutcome LinkOutput(SRunEntry& entry, bool askOverwrite, CBatchHost* asker);
