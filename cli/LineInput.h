#pragma once

#include <cstddef>

class CSecret;

enum class ELineResult {
    kLine,     // a line, or what came before the end of the input (perhaps nothing)
    kNoInput,  // the input ended before any byte
    kNulByte,  // the line holds a NUL byte (nothing after it is read)
    kTooLong,  // more than the allowed bytes before the line feed
    kFailed,   // the read failed; errno tells why
    kStopped,  // a stop signal came while waiting
};

// Reads one line from fd a byte at a time, so that nothing after its line feed is consumed.
// The line ends at LF or CRLF; neither is kept (a CR elsewhere is a byte of the line). A stop
// signal ends the wait (see WaitReadable).
ELineResult ReadLine(int fd, CSecret& line, std::size_t maxBytes);
