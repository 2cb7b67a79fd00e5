/*
 * Reads one line into a CSecret, waiting for input before each one-byte read so that a stop signal
 * can end it.
 */
#include "cli/LineInput.h"

#include <unistd.h>

#include <cerrno>

#include "cli/Secret.h"
#include "cli/StopSignals.h"

ELineResult ReadLine(int fd, CSecret& line, std::size_t maxBytes) {
    line.Wipe();
    bool bAny = false;
    for (;;) {
        if (!WaitReadable(fd)) {
            if (StopSignal() != 0) {
                return ELineResult::kStopped;
            }
            return ELineResult::kFailed;
        }
        char byte = 0;
        const ssize_t got = ::read(fd, &byte, 1);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (got < 0) {
            return ELineResult::kFailed;
        }
        if (got == 0) {
            // An input ending in "abc" without a line feed still gives a line; one that ends at
            // once gives kNoInput.
            return bAny ? ELineResult::kLine : ELineResult::kNoInput;
        }
        bAny = true;
        if (byte == '\n') {
            line.DropTrailing('\r');
            return ELineResult::kLine;
        }
        if (byte == '\0') {
            line.Wipe();
            return ELineResult::kNulByte;
        }
        // Checked before appending, so exactly maxBytes bytes fit: with 8, the ninth is refused.
        if (line.Size() >= maxBytes) {
            return ELineResult::kTooLong;
        }
        line.Append(byte);
    }
}
