/*
 * Takes a path's display name from NameOf, with nothing added.
 */
#include "FileTitle.h"

#include "posix/PosixCalls.h"

std::string FileTitleOf(const std::string& path) {
    return NameOf(path);
}
