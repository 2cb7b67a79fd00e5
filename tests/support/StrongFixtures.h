#pragma once

// The strong format's fixtures, made by tests/cipher/strong/strong_zlt.py (PyNaCl, not the
// program's code), and every way of damaging them, shared by the engine's and the run's tests.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the script makes the fixtures with: this password, limits of 1 operation and 8 MiB,
// salt 00..0f and nonce prefix 40..4f.
inline const std::string kFixturePassword = "correct horse";
inline constexpr std::uint32_t kFixtureOps = 1;
inline constexpr std::uint32_t kFixtureMemoryKiB = 8 * 1024;

// The folder of the fixtures and the script.
std::string StrongFixtureFolder();
// The bytes of the fixture file name ("size-65536.zlt", "last-unmarked.zlt", ...).
std::string StrongFixture(const std::string& name);
// The plaintext of every fixture: byte i is (i * 131 + (i >> 16) * 17 + 7) mod 256.
std::string StrongPattern(std::size_t size);

// One way a strong file can be wrong.
struct SStrongDamage {
    std::string why;
    std::string file;
    bool bWrongPassword;  // what it tells: the password does not open it; else damaged
};

// Every refusal of versions 2 and 3, from the three-chunk fixtures size-150000.zlt and
// v3-size-150000.zlt (65536 + 65536 + 18928 bytes) and the script's files with wrong final marks
// or an empty last chunk: each byte of the magic, cuts from 0 bytes on, each header field, a
// flipped byte in each part, a chunk dropped, swapped or duplicated, the last chunk cut or
// unmarked, bytes appended. In version 3 only the header check tells a wrong password.
std::vector<SStrongDamage> StrongDamages();
