#pragma once

#include <cstddef>

class CSecret;

enum class ELineResult {
    kLine,     // a line, or what came before the end of the input (perhaps nothing)
    kTooLong,  // more than the allowed bytes before the line feed
    kFailed,   // the read failed; errno tells why
    kStopped,  // a stop signal came while waiting
};

// Reads one line from fd a byte at a time, so that nothing after its line feed is consumed;
// the line feed is not kept. A stop signal ends the wait (see WaitReadable).
ELineResult ReadLine(int fd, CSecret& line, std::size_t maxBytes);
