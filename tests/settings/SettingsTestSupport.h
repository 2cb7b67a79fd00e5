#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Names table cases by their description, so that a failing row says which one it is.
template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info) {
    std::string name;
    for (const char* p = info.param.m_szWhat; *p != 0; ++p) {
        bool plain =
            (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9');
        name += plain ? *p : '_';
    }
    return name + "_" + std::to_string(info.index);
}

// A fresh XDG_CONFIG_HOME for each test, removed afterwards; the user's own is never touched.
class CSettingsFixture : public testing::Test {
public:
    static std::string ReadAll(const std::string& path);
    static void WriteAll(const std::string& path, const std::string& text);
    // Runs a shell command with the test's environment; its exit code, -1 when it did not
    // exit normally. Output goes to *out when given.
    static int Shell(const std::string& command, std::string* out = nullptr);

protected:
    void SetUp() override;
    void TearDown() override;

    std::string ConfigHome() const { return m_root + "/config"; }
    std::string Folder() const { return ConfigHome() + "/zeltrane"; }
    std::string File() const { return Folder() + "/settings.reg"; }

    // Folder plus settings.reg holding text.
    void WriteSettings(const std::string& text) const;
    // Files in the settings folder other than the settings file and its lock.
    std::vector<std::string> StrayFiles() const;

    std::string m_root;

private:
    std::string m_savedConfig;
    bool m_bHadConfig = false;
    std::string m_savedHome;
    bool m_bHadHome = false;
};
