#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "posix/ByteStream.h"

// The filter: one entry of a run with no name and no linkable file, a byte source to a byte
// sink (standard input to standard output for the command line) through the same engines and
// the same refusal texts as the files of a run. Streaming, in blocks of a fixed size, so that
// memory does not grow with the stream and nothing is written to disk.

// Hands bytes on to the output; false when they could not be written (the filter then stops).
using TFilterWrite = std::function<bool(const unsigned char* data, std::size_t size)>;

// One format's way through a stream. The classic format combines each block in place; a format
// with a header or chunks of its own keeps what it needs between calls and writes what it has
// made (a decryption only what it has verified).
class CFilterTransform {
public:
    virtual ~CFilterTransform() = default;
    // The next size bytes of the input, which it may change in place. False to stop: a write
    // failed, or the format refuses the input.
    virtual bool Process(unsigned char* data, std::size_t size, const TFilterWrite& write) = 0;
    // The input has ended; hands over what is left. Same failure rules as Process.
    virtual bool Finish(const TFilterWrite& write) = 0;
};

// The classic format, either way (it is its own inverse); null when password is empty or no
// memory for its key could be had.
std::unique_ptr<CFilterTransform> MakeClassicFilter(std::string_view password);

enum class EFilterOutcome {
    kDone,         // the input ended and everything was written
    kReadFailed,   // error: the read's errno
    kWriteFailed,  // error: the write's errno
    kRefused,      // the transform refused the input
    kStopped,      // stop returned true
    kNoMemory,
};

struct SFilterResult {
    EFilterOutcome outcome = EFilterOutcome::kDone;
    int error = 0;
    std::uint64_t bytesIn = 0;
};

// Reads input to its end through transform into output, head first: the bytes already read
// from input to tell its format. Blocking calls interrupted by a signal ask stop whether to go
// on; a write is never continued after stop said yes.
SFilterResult RunFilter(int input, int output, CFilterTransform& transform, const TStopCheck& stop,
                        std::string_view head = {});

// What the filter entry is asked to do.
struct SFilterEntry {
    bool bEncrypt = true;
    bool bStrong = false;  // encryption in the strong format; decryption reads what the stream is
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
