#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/CTempFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestName.h"

// Names table cases by their description, so that a failing row says which one it is.
template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info) {
    return TestNameOf(info.param.m_szWhat) + "_" + std::to_string(info.index);
}

// A fresh XDG_CONFIG_HOME for each test, removed afterwards; the user's own is never touched.
class CSettingsFixture : public testing::Test {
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

    std::string m_root;  // the test's own folder, holding config/ and home/

private:
    CTempFolder m_folder;
    std::string m_savedConfig;
    bool m_bHadConfig = false;
    std::string m_savedHome;
    bool m_bHadHome = false;
};
