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
    kLoaded,    // read and parsed
    kMissing,   // no file there: an empty document
    kTooLarge,  // a regular file larger than kMaxSize: not settings, an empty document
    kRefused,   // not a regular file, unreadable, or a read failed: left alone
};

// The settings file on disk. Reading never blocks and reads at most kMaxSize bytes; the file
// is only ever replaced whole (temporary file, fsync, rename, fsync of the folder) under a
// lock on a file beside it, so a failure leaves the old file and no reader sees a torn one.
// The new file is a CLinkableFile: it has no name until it is complete where the filesystem
// allows that; a hidden one left by a save that was killed is removed by the next save. The lock
// file is never opened through a symbolic link.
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
    // replaces the file with the result. A file too large to read, or one that the change
    // would make too large, is kept aside as BadPath() (replacing an earlier one) and the
    // change is applied to an empty document instead, so that saving never stops for good.
    // False when any step failed, change returned false or even the fresh result is too
    // large; the file is then as it was.
    [[nodiscard]] bool Update(const std::function<bool(CRegDocument&)>& change) const;

    // Where a file that could not be read as settings is kept: the path plus ".bad".
    std::string BadPath() const { return m_path + ".bad"; }

    // Why the last Update failed, in a few words (for tests and logs; the window says nothing).
    const std::string& LastFailure() const { return m_failure; }

private:
    [[nodiscard]] bool Replace(const std::string& text, bool bSetAside) const;
    bool Refused(const std::string& why) const;  // always false
    void KeepPrivate(int folder, const std::string& name) const;

    std::string m_path;
    std::string m_folder;
    std::string m_tempPrefix;  // file name of a temporary, before its random part
    mutable std::string m_failure;
};
