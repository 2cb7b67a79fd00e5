#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Registry type codes, as the settings file records them ("hex(N):" carries code N).
inline constexpr uint32_t REG_NONE = 0;
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;

// One value for CSettingsKey::WriteValues.
struct SSettingsValue {
    const char* m_szName;
    const void* m_pData;
    uint32_t m_nSize;
    uint32_t m_nType;
};

// A short-lived handle on one per-user settings key, kept as a section of the settings file.
// A key that can be neither opened nor created leaves the object closed: every read then
// gives null and every write false. Nothing here reports, logs or prints.
class CSettingsKey {
public:
    // Opens the key at subKey under HKEY_CURRENT_USER for reading and writing, creating it
    // (the file and its empty section) when it is missing. A store this user cannot replace,
    // such as one in a folder without write permission, counts as one that cannot be opened.
    explicit CSettingsKey(const char* subKey);
    ~CSettingsKey();
    CSettingsKey(const CSettingsKey&) = delete;
    CSettingsKey& operator=(const CSettingsKey&) = delete;

    bool IsOpen() const { return m_bOpen; }

    // The value's data in a new block the caller owns, with its size and type code; null
    // when the key is closed or the value is missing or unreadable (size and type then mean
    // nothing).
    std::unique_ptr<unsigned char[]> ReadValue(const char* name, uint32_t& size, uint32_t& type);
    // Stores the value, replacing any earlier value of that name. False when it was not
    // stored; the file is then exactly as it was.
    [[nodiscard]] bool WriteValue(const char* name, const void* data, uint32_t size, uint32_t type);
    // Stores all the values in one rewrite of the file, in order, as that many WriteValue
    // calls would lay them out. False when any of them cannot be stored; none is then.
    [[nodiscard]] bool WriteValues(std::span<const SSettingsValue> values);

private:
    std::string m_hKey;  // the key's path, "HKEY_CURRENT_USER\<subKey>"
    std::string m_path;  // the settings file that holds it
    bool m_bOpen = false;
};
