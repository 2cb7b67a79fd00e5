#include "settings/SettingsKey.h"

#include <algorithm>
#include <cstring>
#include <new>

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
    if (file.CreateFolder() && file.FolderWritable() &&
        file.Load(document) == ESettingsLoad::kLoaded && document.HasKey(m_hKey)) {
        m_bOpen = true;
        return;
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
    if (!m_bOpen || name == nullptr || (data == nullptr && size > 0)) {
        return false;
    }
    SRegValue value;
    value.m_nType = type;
    const auto* bytes = static_cast<const unsigned char*>(data);
    value.m_data.assign(bytes, bytes + size);
    return CSettingsFile(m_path).Update(
        [&](CRegDocument& doc) { return doc.SetValue(m_hKey, name, value); });
}
