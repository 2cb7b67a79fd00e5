#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "posix/ByteStream.h"  // WriteAll

// The few POSIX steps that the file streams and the settings file both take.

// The folder that holds path: the part before its last '/', "/" for a name in the root, "."
// for a name without any folder.
std::string FolderOf(const std::string& path);

// Calls a system call again for as long as a signal interrupts it; gives its last result.
template <class TCall>
auto RetryOnInterrupt(TCall call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

// The system's explanation of an errno value in the user's language ("No space left on
// device"); empty for 0.
std::string ReasonText(int error);

// The part of path after its last '/' (all of it when there is none).
std::string NameOf(std::string_view path);

// count random lower-case letters and digits, for names no other file is likely to have.
std::string RandomLetters(std::size_t count);

// A name no other file in a folder is likely to have, hidden from ordinary listings:
// ".zeltrane-" and 12 random letters and digits.
std::string HiddenTemporaryName();

// Gives the unnamed file (O_TMPFILE) open on fd the name name in the folder open on dir; 0, or
// -1 with errno set (EEXIST when the name is taken).
int LinkDescriptor(int fd, int dir, const std::string& name);

// Gives the file open on fd the access and modification times of source and, with bOwner, its
// owner and group. Failures are ignored, as gzip ignores them: a filesystem that keeps no
// owners still gets the file.
void KeepTimesAndOwner(int fd, const struct stat& source, bool bOwner);

// Overwrites every byte text holds, also those beyond its size, then empties it: for the
// copies of a password.
void WipeString(std::string& text);
