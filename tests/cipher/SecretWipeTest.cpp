// The engine's password copy and its key, and the run's copies of the password, are wiped
// before their memory goes back. This binary replaces the allocation functions, so that every
// block released through delete or delete[] is looked at just before it is freed: none may
// still hold the password or the key.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "batch/BatchRun.h"
#include "cipher/FileStreams.h"
#include "cipher/StreamCipher.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"

using namespace std::string_view_literals;

namespace {

// Each block carries its size in front, so that exactly its own bytes are looked at.
constexpr std::size_t kHeader = alignof(std::max_align_t);

struct SReleased {
    std::size_t m_nSize;
    bool m_bZero;
    bool m_bSecret;  // still held the password or the key
};

// Filled by operator delete and delete[] while m_bOn; nothing here allocates.
struct SWatch {
    bool m_bOn = false;
    const char* m_secrets[2] = {};
    std::size_t m_secretSizes[2] = {};
    SReleased m_released[4096] = {};
    std::size_t m_nReleased = 0;
};
SWatch g_watch;

bool Holds(const unsigned char* block, std::size_t size, const char* secret, std::size_t length) {
    return length > 0 && size >= length && ::memmem(block, size, secret, length) != nullptr;
}

void* Allocate(std::size_t size) noexcept {
    auto* base = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (base == nullptr) {
        return nullptr;
    }
    std::memcpy(base, &size, sizeof size);
    return base + kHeader;
}

void Release(void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    unsigned char* base = static_cast<unsigned char*>(p) - kHeader;
    std::size_t size = 0;
    std::memcpy(&size, base, sizeof size);
    if (g_watch.m_bOn && g_watch.m_nReleased < std::size(g_watch.m_released)) {
        const auto* block = static_cast<const unsigned char*>(p);
        SReleased& r = g_watch.m_released[g_watch.m_nReleased++];
        r.m_nSize = size;
        r.m_bZero = true;
        for (std::size_t i = 0; i < size; ++i) {
            r.m_bZero = r.m_bZero && block[i] == 0;
        }
        r.m_bSecret = false;
        for (int s = 0; s < 2; ++s) {
            r.m_bSecret =
                r.m_bSecret || Holds(block, size, g_watch.m_secrets[s], g_watch.m_secretSizes[s]);
        }
    }
    std::free(base);
}

}  // namespace

void* operator new(std::size_t size) {
    void* p = Allocate(size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void* operator new[](std::size_t size) {
    void* p = Allocate(size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}

namespace {

// Distinct bytes, so that no key byte is zero and the key is no substring of the password.
const std::string kPassword = "Zq8!mP2#wX";

class SecretWipe : public ::testing::Test {
protected:
    void SetUp() override {
        m_key = ReferenceCipher(std::string(kPassword.size(), '\0'), kPassword);
        g_watch = SWatch{};
        g_watch.m_secrets[0] = kPassword.data();
        g_watch.m_secretSizes[0] = kPassword.size();
        g_watch.m_secrets[1] = m_key.data();
        g_watch.m_secretSizes[1] = m_key.size();
    }
    void TearDown() override { g_watch.m_bOn = false; }

    static void Watch(bool bOn) { g_watch.m_bOn = bOn; }
    // Released blocks that still held a secret.
    static int SecretsLeft() {
        int n = 0;
        for (std::size_t i = 0; i < g_watch.m_nReleased; ++i) {
            n += g_watch.m_released[i].m_bSecret ? 1 : 0;
        }
        return n;
    }
    // Released blocks of at least size bytes that were all zero.
    static int ZeroBlocks(std::size_t size) {
        int n = 0;
        for (std::size_t i = 0; i < g_watch.m_nReleased; ++i) {
            const SReleased& r = g_watch.m_released[i];
            n += (r.m_bZero && r.m_nSize >= size) ? 1 : 0;
        }
        return n;
    }

    std::string m_key;
    CTempFolder m_dir;
};

// The watch itself: a block released with the password in it is seen.
TEST_F(SecretWipe, AReleasedBlockHoldingThePasswordIsSeen) {
    Watch(true);
    void* block = ::operator new[](kPassword.size());
    std::memcpy(block, kPassword.data(), kPassword.size());
    ::operator delete[](block);
    Watch(false);
    EXPECT_EQ(SecretsLeft(), 1);
    EXPECT_EQ(g_watch.m_nReleased, 1u);
}

TEST_F(SecretWipe, PasswordCopyIsZeroWhenReplacedAndWhenTheEngineGoes) {
    Watch(true);
    {
        CStreamCipher cipher;
        ASSERT_TRUE(cipher.SetPassword(kPassword));
        ASSERT_TRUE(cipher.SetPassword("other"sv));
        EXPECT_EQ(ZeroBlocks(kPassword.size()), 1) << "the first copy goes at once";
        ASSERT_TRUE(cipher.SetPassword(kPassword));
    }
    Watch(false);
    EXPECT_EQ(SecretsLeft(), 0);
    EXPECT_EQ(ZeroBlocks(kPassword.size()), 2);
}

// A run: the key is laid out for the transform and released at its end, the password copy
// with the engine.
TEST_F(SecretWipe, KeyAndPasswordAreZeroAfterARun) {
    const std::string data = PatternBytes(100000, 3);
    ASSERT_TRUE(WriteFile(m_dir.Path("in"), data));
    Watch(true);
    {
        CStreamCipher cipher;
        CInputStream input;
        COutputStream output;
        ASSERT_TRUE(cipher.SetPassword(kPassword));
        ASSERT_TRUE(input.Open(m_dir.Path("in")));
        ASSERT_TRUE(output.Open(m_dir.Path("out")));
        ASSERT_TRUE(cipher.SetStreams(&input, &output));
        ASSERT_TRUE(cipher.Transform());
        EXPECT_EQ(ZeroBlocks(2 * kPassword.size()), 1) << "the key goes with the run";
        EXPECT_TRUE(output.Close());
        EXPECT_TRUE(input.Close());
    }
    Watch(false);
    EXPECT_EQ(SecretsLeft(), 0);
    EXPECT_EQ(ZeroBlocks(kPassword.size()), 2);
    EXPECT_EQ(ReadFile(m_dir.Path("out")), ReferenceCipher(data, kPassword));
}

// The Run command reads both boxes into copies of its own; a password too long to live inside
// the string object itself puts them on the heap, where they must be zero when they go.
class COneFileHost : public CBatchHost {
public:
    COneFileHost(std::string password, std::string path)
        : m_password(std::move(password)), m_path(std::move(path)) {}

    std::string PasswordText() const override { return m_password; }
    std::string VerifyText() const override { return m_password; }
    bool AskOverwrite() const override { return false; }
    bool DeleteSources() const override { return false; }
    bool StrongEncryption() const override { return false; }
    std::size_t EntryCount() const override { return m_bListed ? 1 : 0; }
    std::string PathAt(std::size_t) const override { return m_path; }
    void RemoveEntries(const std::vector<std::size_t>& ascending) override {
        m_bListed = ascending.empty();
    }
    void ShowError(const std::string&, const std::string&) override { ++m_nErrors; }
    bool ConfirmOverwrite(const std::string&) override { return false; }

    bool m_bListed = true;
    int m_nErrors = 0;

private:
    std::string m_password;
    std::string m_path;
};

TEST_F(SecretWipe, TheRunsCopiesOfThePasswordAreZeroWhenItEnds) {
    const std::string longPassword = "Zq8!mP2#wX-long-enough-for-the-heap";
    const std::string longKey =
        ReferenceCipher(std::string(longPassword.size(), '\0'), longPassword);
    g_watch.m_secrets[0] = longPassword.data();
    g_watch.m_secretSizes[0] = longPassword.size();
    g_watch.m_secrets[1] = longKey.data();
    g_watch.m_secretSizes[1] = longKey.size();
    const std::string data = PatternBytes(5000, 4);
    ASSERT_TRUE(WriteFile(m_dir.Path("letter.txt"), data));
    {
        COneFileHost host(longPassword, m_dir.Path("letter.txt"));
        Watch(true);
        RunBatch(host);
        Watch(false);
        EXPECT_EQ(host.m_nErrors, 0);
        EXPECT_FALSE(host.m_bListed);
    }
    EXPECT_LT(g_watch.m_nReleased, std::size(g_watch.m_released)) << "every release looked at";
    EXPECT_EQ(SecretsLeft(), 0);
    // The two copies of the boxes, the engine's copy and the key.
    EXPECT_GE(ZeroBlocks(longPassword.size()), 4);
    EXPECT_EQ(ReadFile(m_dir.Path("letter.txt.zlt")), ReferenceCipher(data, longPassword));
}

}  // namespace
