#include "settings/SettingsKey.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "settings/RegDocument.h"
#include "settings/SettingsFile.h"

CSettingsKey::CSettingsKey(const char* subKey) {
    // A key path is one line of the file.
    if (subKey == nullptr || *subKey == 0 || std::strpbrk(subKey, "\r\n") != nullptr) {
        return;
    }
    m_hKey = std::string("HKEY_CURRENT_USER\\") + subKey;
    m_path = SettingsFilePath();
    if (m_path.empty()) {
        return;
    }
    CSettingsFile file(m_path);
    // A key is opened for reading and writing, as the window writes it at its close: a store
    // this user cannot replace counts as one that cannot be opened.
    CRegDocument document;
    if (file.CreateFolder() && file.FolderWritable()) {
        const ESettingsLoad load = file.Load(document);
        // A file too large to be settings is left as it is until the close's save sets it
        // aside; until then every value reads as missing.
        if ((load == ESettingsLoad::kLoaded && document.HasKey(m_hKey)) ||
            load == ESettingsLoad::kTooLarge) {
            m_bOpen = true;
            return;
        }
    }
    m_bOpen = file.Update([this](CRegDocument& doc) {
        doc.AddKey(m_hKey);
        return true;
    });
}

// Each access opens and closes the file by itself, so there is nothing held to release.
CSettingsKey::~CSettingsKey() = default;

std::unique_ptr<unsigned char[]> CSettingsKey::ReadValue(const char* name, uint32_t& size,
                                                         uint32_t& type) {
    if (!m_bOpen || name == nullptr) {
        return nullptr;
    }
    CRegDocument document;
    SRegValue value;
    if (CSettingsFile(m_path).Load(document) != ESettingsLoad::kLoaded ||
        !document.FindValue(m_hKey, name, value)) {
        return nullptr;
    }
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[value.m_data.size()]);
    if (!block) {
        return nullptr;
    }
    std::copy(value.m_data.begin(), value.m_data.end(), block.get());
    size = static_cast<uint32_t>(value.m_data.size());
    type = value.m_nType;
    return block;
}

bool CSettingsKey::WriteValue(const char* name, const void* data, uint32_t size, uint32_t type) {
    const SSettingsValue value{name, data, size, type};
    return WriteValues({&value, 1});
}

bool CSettingsKey::WriteValues(std::span<const SSettingsValue> values) {
    if (!m_bOpen || values.empty()) {
        return false;
    }
    std::vector<std::pair<const char*, SRegValue>> stored;
    for (const SSettingsValue& v : values) {
        if (v.m_szName == nullptr || (v.m_pData == nullptr && v.m_nSize > 0)) {
            return false;
        }
        SRegValue value;
        value.m_nType = v.m_nType;
        const auto* bytes = static_cast<const unsigned char*>(v.m_pData);
        value.m_data.assign(bytes, bytes + v.m_nSize);
        stored.emplace_back(v.m_szName, std::move(value));
    }
    return CSettingsFile(m_path).Update([&](CRegDocument& doc) {
        for (const auto& [name, value] : stored) {
            if (!doc.SetValue(m_hKey, name, value)) {
                return false;
            }
        }
        return true;
    });
}
