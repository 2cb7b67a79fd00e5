/*
 * Recognises files that are already listed by turning each path into a key and remembering the
 * keys. KeysOf makes the keys for a batch, on several threads when it is large, and hands them
 * back through a future; Append then accepts or refuses each one. m_keys holds the keys in list
 * order and m_listed holds the same keys for lookup, so Append, Remove and Clear must change both.
 * The class takes no lock of its own.
 */
#include "ListedFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <system_error>
#include <thread>

#include "CommandLine.h"

namespace {

// Fewer paths than this are looked at on the caller's thread: starting threads costs more.
constexpr std::size_t kThreadsFrom = 256;
// Includes the thread that shares out the work, so at most seven helpers are started.
constexpr unsigned kMostThreads = 8;

// Writes only the slots from begin up to end of a vector that already has its full size, so
// threads with separate ranges need no lock.
void KeysOfRange(const std::vector<std::string>& paths, const std::string& currentFolder,
                 std::vector<SFileKey>& keys, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        keys[i] = FileKeyOf(paths[i], currentFolder);
    }
}

std::vector<SFileKey> KeysOnThreads(const std::vector<std::string>& paths,
                                    const std::string& currentFolder) {
    std::vector<SFileKey> keys(paths.size());
    // hardware_concurrency may return 0 when the number is unknown; the lower bound keeps the
    // division below valid.
    const std::size_t count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    // Rounded up so that no path is left over: 1001 paths on 8 threads give shares of 126, the
    // last one 119.
    const std::size_t share = (paths.size() + count - 1) / count;
    std::vector<std::thread> helpers;
    std::size_t begin = share;  // the first share is this thread's own
    try {
        for (; begin < paths.size(); begin += share) {
            const std::size_t end = std::min(paths.size(), begin + share);
            helpers.emplace_back(KeysOfRange, std::cref(paths), std::cref(currentFolder),
                                 std::ref(keys), begin, end);
        }
    } catch (const std::system_error&) {
        // No more threads to be had: the rest is looked at here.
    }
    KeysOfRange(paths, currentFolder, keys, 0, std::min(share, paths.size()));
    // begin is where the loop stopped: at or past the end when every helper started, which makes
    // this range empty, else at the first share no thread took.
    KeysOfRange(paths, currentFolder, keys, begin, paths.size());
    // The helpers write into keys and read the caller's strings by reference, so they must finish
    // before this function returns.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return keys;
}

}  // namespace

std::string NormalisedPath(const std::string& path, const std::string& currentFolder) {
    const std::string full = !path.empty() && path[0] == '/' ? path : currentFolder + '/' + path;
    std::string out;
    out.reserve(full.size());
    std::size_t at = 0;
    while (at < full.size()) {
        std::size_t end = full.find('/', at);
        if (end == std::string::npos) {
            end = full.size();
        }
        const std::string_view part(full.data() + at, end - at);
        at = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            // out never ends in '/', so cutting at its last one drops exactly one name: "/a/b"
            // becomes "/a". At the root it is empty and stays so.
            const std::size_t slash = out.rfind('/');
            out.resize(slash == std::string::npos ? 0 : slash);
            continue;
        }
        out += '/';
        out += part;
    }
    return out.empty() ? std::string("/") : out;
}

SFileKey FileKeyOf(const std::string& path, const std::string& currentFolder) {
    SFileKey key;
    struct stat st {};
    // stat follows symbolic links, so a link and its target share a key. Any failure, not only a
    // missing file, falls back to the path's text.
    if (::stat(path.c_str(), &st) == 0) {
        key.m_device = st.st_dev;
        key.m_inode = st.st_ino;
    } else {
        key.m_path = NormalisedPath(path, currentFolder);
    }
    return key;
}

std::size_t CListedFiles::SKeyHash::operator()(const SFileKey& key) const {
    // NormalisedPath never returns an empty text, so an empty m_path means the key holds a device
    // and inode.
    if (!key.m_path.empty()) {
        return std::hash<std::string>()(key.m_path);
    }
    return std::hash<ino_t>()(key.m_inode) * 31 + std::hash<dev_t>()(key.m_device);
}

std::future<std::vector<SFileKey>> CListedFiles::KeysOf(const std::vector<std::string>& paths) {
    const bool relative = std::any_of(paths.begin(), paths.end(), [](const std::string& path) {
        return path.empty() || path[0] != '/';
    });
    if (relative && !m_bFolderRead) {
        m_currentFolder = CurrentFolder();
        m_bFolderRead = true;
    }
    if (paths.size() >= kThreadsFrom) {
        try {
            // The folder is copied into the task but paths is only referenced. Destroying the
            // returned future waits for the task to end.
            return std::async(std::launch::async, KeysOnThreads, std::cref(paths), m_currentFolder);
        } catch (const std::system_error&) {
            // No thread to be had: looked at here, as a few are.
        }
    }
    std::promise<std::vector<SFileKey>> here;
    std::vector<SFileKey> keys(paths.size());
    KeysOfRange(paths, m_currentFolder, keys, 0, paths.size());
    // The future is ready at once, so callers take the keys the same way for small and large
    // batches.
    here.set_value(std::move(keys));
    return here.get_future();
}

bool CListedFiles::Append(SFileKey key) {
    if (!m_listed.insert(key).second) {
        return false;
    }
    m_keys.push_back(std::move(key));
    return true;
}

bool CListedFiles::Append(const std::string& path) {
    return Append(std::move(KeysOf({path}).get().front()));
}

// Walks both sequences in step, so ascending must be sorted and free of repeats: an index that is
// passed over would block all later ones.
void CListedFiles::Remove(const std::vector<std::size_t>& ascending) {
    std::vector<SFileKey> kept;
    kept.reserve(m_keys.size() - ascending.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (next < ascending.size() && ascending[next] == i) {
            ++next;
            m_listed.erase(m_keys[i]);
        } else {
            kept.push_back(std::move(m_keys[i]));
        }
    }
    m_keys = std::move(kept);
}

void CListedFiles::Clear() {
    m_keys.clear();
    m_listed.clear();
}
