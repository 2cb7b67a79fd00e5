#include "SettingsTestSupport.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

void CSettingsFixture::SetUp() {
    m_root = m_folder.Root();
    ASSERT_FALSE(m_root.empty());
    // Other users (the test runs some steps as nobody) must be able to reach the folder.
    ::chmod(m_root.c_str(), 0755);
    if (const char* v = std::getenv("XDG_CONFIG_HOME")) {
        m_bHadConfig = true;
        m_savedConfig = v;
    }
    if (const char* v = std::getenv("HOME")) {
        m_bHadHome = true;
        m_savedHome = v;
    }
    ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
    ::setenv("HOME", (m_root + "/home").c_str(), 1);
}

void CSettingsFixture::TearDown() {
    if (m_bHadConfig) {
        ::setenv("XDG_CONFIG_HOME", m_savedConfig.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    if (m_bHadHome) {
        ::setenv("HOME", m_savedHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
    // The folder itself goes with m_folder, read-only parts included.
}

void CSettingsFixture::WriteSettings(const std::string& text) const {
    std::filesystem::create_directories(Folder());
    ASSERT_TRUE(WriteFile(File(), text)) << File();
}

std::vector<std::string> CSettingsFixture::StrayFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        std::string name = entry.path().filename().string();
        if (name != "settings.reg" && name != "settings.reg.lock") {
            names.push_back(name);
        }
    }
    return names;
}
