#pragma once

#include <sys/types.h>

#include <cstddef>
#include <future>
#include <string>
#include <unordered_set>
#include <vector>

// What a path names, as the list compares it: the device and inode of the file where it
// exists (so that "./a.txt", "a.txt", "d//a.txt" and a linked folder are one file), else the
// path made absolute against currentFolder with "." and ".." and repeated '/' resolved.
struct SFileKey {
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::string m_path;  // empty where the file exists

    bool operator==(const SFileKey&) const = default;
};
SFileKey FileKeyOf(const std::string& path, const std::string& currentFolder);

// path made absolute against currentFolder and tidied by its text alone: no "." or "..", no
// repeated or trailing '/'. A ".." above the root stays at the root.
std::string NormalisedPath(const std::string& path, const std::string& currentFolder);

// The files of the list, one key per entry in list order: tells whether a path names a file
// that is listed already. Removing entries keeps the rest paired with the list.
class CListedFiles {
public:
    // The key of each path, in order. A look at a file is a system call, which would show in a
    // drop of thousands: many are looked at on threads of their own, while the caller goes on
    // (paths must stay as they are until the keys are taken).
    std::future<std::vector<SFileKey>> KeysOf(const std::vector<std::string>& paths);
    // Lists the file of a key and returns true, or returns false when it is listed already.
    bool Append(SFileKey key);
    // Both at once for one path.
    bool Append(const std::string& path);
    // Forgets the entries at ascending (each below Count()).
    void Remove(const std::vector<std::size_t>& ascending);
    void Clear();
    std::size_t Count() const { return m_keys.size(); }

private:
    struct SKeyHash {
        std::size_t operator()(const SFileKey& key) const;
    };

    std::vector<SFileKey> m_keys;
    std::unordered_set<SFileKey, SKeyHash> m_listed;
    std::string m_currentFolder;  // read once, when a relative path first needs it
    bool m_bFolderRead = false;
};
