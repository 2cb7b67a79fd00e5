#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "cli/CliOptions.h"

// Standard input to standard output through a format's transform: streaming, in blocks of a
// fixed size, so that memory does not grow with the stream and nothing is written to disk.

// Hands bytes on to the output; false when they could not be written (the filter then stops).
using TFilterWrite = std::function<bool(const unsigned char* data, std::size_t size)>;

// One format's way through a stream. The classic format combines each block in place; a format
// with a header or chunks of its own keeps what it needs between calls and writes what it has
// made (a decryption only what it has verified).
class CFilterTransform {
public:
    virtual ~CFilterTransform() = default;
    // The next size bytes of the input, which it may change in place. False to stop: a write
    // failed, or the format refuses the input (Refusal says why).
    virtual bool Process(unsigned char* data, std::size_t size, const TFilterWrite& write) = 0;
    // The input has ended; hands over what is left. Same failure rules as Process.
    virtual bool Finish(const TFilterWrite& write) = 0;
    // Why the format refused the input; empty when it did not.
    virtual std::string Refusal() const { return std::string(); }
};

// The classic format, either way (it is its own inverse); null when password is empty or no
// memory for its key could be had.
std::unique_ptr<CFilterTransform> MakeClassicFilter(std::string_view password);

enum class EFilterOutcome {
    kDone,         // the input ended and everything was written
    kReadFailed,   // error: the read's errno
    kWriteFailed,  // error: the write's errno
    kRefused,      // the transform refused the input (its Refusal)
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
// on; a write is never retried after stop said yes.
SFilterResult RunFilter(int input, int output, CFilterTransform& transform,
                        const std::function<bool()>& stop, std::string_view head = {});
