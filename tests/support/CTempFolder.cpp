/*
 * Makes a uniquely named folder and deletes it in two walks: the first opens up permissions from
 * the top down, the second removes contents before their folder. Neither follows links.
 */
#include "tests/support/CTempFolder.h"

#include <ftw.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Folders a test made read-only must become writable again before they can be emptied.
int AllowEntry(const char* path, const struct stat*, int type, struct FTW*) {
    if (type == FTW_D || type == FTW_DNR) {
        ::chmod(path, 0755);
    }
    // Any other value would stop the walk early.
    return 0;
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    ::remove(path);
    return 0;
}

}  // namespace

CTempFolder::CTempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/zeltrane-test-XXXXXX";
    // On failure m_root stays empty, and the destructor then touches nothing.
    if (::mkdtemp(pattern.data()) != nullptr) {
        m_root = pattern;
    }
}

CTempFolder::~CTempFolder() {
    if (m_root.empty()) {
        return;
    }
    ::nftw(m_root.c_str(), AllowEntry, 16, FTW_PHYS);
    ::nftw(m_root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}
