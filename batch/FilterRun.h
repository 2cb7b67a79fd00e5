#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "posix/ByteStream.h"

// The filter: one entry of a run with no name and no linkable file, the streams open on two
// descriptors (standard input and output for the command line), through the same engines and
// the same refusal texts as the files of a run. Streaming, in the engines' blocks, so that
// memory does not grow with the stream and nothing is written to disk.

// What the filter entry is asked to do.
struct SFilterEntry {
    bool bEncrypt = true;
    bool bStrong = false;   // encryption in the strong format; decryption reads what the stream is
    bool bClassic = false;  // decryption: classic, whatever the first bytes look like
    std::string_view password;
    int input = 0;   // the byte source's descriptor (borrowed)
    int output = 1;  // the byte sink's (borrowed)
    TStopCheck stop;
};

enum class EFilterEnd {
    kDone,
    kStopped,  // stop said yes: nothing more was written
    kRefused,  // before any byte: the password's classic key is all zeros (a usage error)
    kFailed,   // text says why, with the system's reason in error when there is one
};

struct SFilterEntryResult {
    EFilterEnd end = EFilterEnd::kDone;
    std::string text;  // the message for kRefused and kFailed, as the run words it
    int error = 0;     // errno of a failed read or write, 0 else
    std::uint64_t bytesIn = 0;
};

// The filter entry: encrypted in the format asked for, decrypted in the format its first bytes
// show; a refused strong stream told with the run's texts, named "standard input".
SFilterEntryResult RunFilterEntry(const SFilterEntry& entry);
