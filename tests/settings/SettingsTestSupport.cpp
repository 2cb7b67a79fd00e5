/*
 * Gives each test a folder of its own and points XDG_CONFIG_HOME and HOME into it. SetUp keeps the
 * caller's two values before it overrides them, and TearDown puts them back and deletes the tree
 * under m_root. The helpers read and write whole files, run a shell command and list what lies
 * beside the settings file.
 */
#include "SettingsTestSupport.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void CSettingsFixture::SetUp() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/zeltrane-settings-XXXXXX";
    // mkdtemp replaces the six X characters inside pattern, so the string is the folder's real
    // path only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    // Other users (the test runs some steps as nobody) must be able to reach the folder.
    ::chmod(m_root.c_str(), 0755);
    // A flag goes with the saved text because a variable set to nothing and one not set at all
    // must be restored differently.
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
    std::error_code ec;
    // A folder gets its rights back before the iterator steps into it, so one left without read or
    // search permission can still be walked. Links are passed over because chmod would change what
    // they point to.
    for (auto it = std::filesystem::recursive_directory_iterator(m_root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            ::chmod(it->path().c_str(), 0700);
        }
    }
    std::filesystem::remove_all(m_root, ec);
}

std::string CSettingsFixture::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void CSettingsFixture::WriteAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

void CSettingsFixture::WriteSettings(const std::string& text) const {
    // An ofstream creates the file but not its parent folders.
    std::filesystem::create_directories(Folder());
    WriteAll(File(), text);
}

int CSettingsFixture::Shell(const std::string& command, std::string* out) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    // Reading to the end before pclose lets the command finish writing instead of meeting a closed
    // pipe.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        text.append(buffer, n);
    }
    int status = ::pclose(pipe);
    if (out != nullptr) {
        *out = text;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> CSettingsFixture::StrayFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With ec, a folder that does not exist gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        std::string name = entry.path().filename().string();
        if (name != "settings.reg" && name != "settings.reg.lock") {
            names.push_back(name);
        }
    }
    return names;
}
