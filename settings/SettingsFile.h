#pragma once

#include <cstddef>
#include <functional>
#include <string>

class CRegDocument;

// Where this user's settings live: $XDG_CONFIG_HOME/zeltrane/settings.reg, or
// ~/.config/zeltrane/settings.reg when XDG_CONFIG_HOME is unset or not absolute. Empty when
// no home folder is known.
std::string SettingsFilePath();

enum class ESettingsLoad {
    kLoaded,   // read and parsed
    kMissing,  // no file there: an empty document
    kRefused,  // not a regular file, too large, unreadable
};

// The settings file on disk. Reading never blocks and reads at most kMaxSize bytes; the file
// is only ever replaced whole (temporary file, fsync, rename, fsync of the folder) under a
// lock on a file beside it, so a failure leaves the old file and no reader sees a torn one.
class CSettingsFile {
public:
    static constexpr std::size_t kMaxSize = std::size_t{1} << 20;

    explicit CSettingsFile(std::string path);

    const std::string& Path() const { return m_path; }
    // Creates the folder and any missing parent with mode 0700.
    [[nodiscard]] bool CreateFolder() const;
    // Whether this user may replace the file: its folder is writable.
    bool FolderWritable() const;
    // Reads and parses the file into document.
    ESettingsLoad Load(CRegDocument& document) const;
    // Under the lock, reads the file (a missing one as empty), lets change edit it and
    // replaces the file with the result. False when any step failed or change returned false;
    // the file is then as it was.
    [[nodiscard]] bool Update(const std::function<bool(CRegDocument&)>& change) const;

private:
    [[nodiscard]] bool Replace(const std::string& text) const;

    std::string m_path;
    std::string m_folder;
};
