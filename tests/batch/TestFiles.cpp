/*
 * Gives tests a temporary folder, repeatable file contents, expected cipher bytes and shell runs.
 * Failures mostly come back as plain values: an unreadable file reads as empty, and a folder that
 * cannot be opened lists no names.
 */
#include "tests/batch/TestFiles.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

CTempFolder::CTempFolder() {
    // mkdtemp writes the final name into this array, so it must be writable. On failure m_root
    // stays empty and the destructor has nothing to remove.
    char pattern[] = "/tmp/zeltrane-batch-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) {
        m_root = pattern;
    }
}

CTempFolder::~CTempFolder() {
    if (m_root.empty()) {
        return;
    }
    std::error_code error;
    // Folders a test made read-only must become writable again before they can be emptied.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root, error)) {
        // is_directory follows links, so without the second test chmod could change a folder
        // outside m_root.
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            ::chmod(entry.path().c_str(), 0755);
        }
    }
    std::filesystem::remove_all(m_root, error);
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    // The standard fixes this generator's sequence, so a seed gives the same bytes with any
    // library.
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xFFu);
    }
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link with a missing target still exists here.
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const bool isFolder = entry.is_directory(error) && !entry.is_symlink(error);
        names.push_back(entry.path().filename().string() + (isFolder ? "/" : ""));
    }
    // Directory order is unspecified; sorting lets two listings be compared.
    std::sort(names.begin(), names.end());
    return names;
}

void MakeFolder(const std::string& path) {
    ::mkdir(path.c_str(), 0755);
}

// Each key byte is a password byte XORed with its mirror: "abc" gives 2, 0, 2, repeated over the
// data. A palindrome gives all zeros and leaves the data unchanged, and a second pass restores the
// input. The password must not be empty when there is data, because its length is the divisor.
std::string ReferenceCipher(const std::string& data, const std::string& password) {
    const std::size_t length = password.size();
    std::string out(data.size(), '\0');
    for (std::size_t n = 0; n < data.size(); ++n) {
        const std::size_t i = n % length;
        const auto key = static_cast<unsigned char>(password[length - 1 - i]) ^
                         static_cast<unsigned char>(password[i]);
        out[n] = static_cast<char>(static_cast<unsigned char>(data[n]) ^ key);
    }
    return out;
}

SCommandResult RunShell(const std::string& command) {
    SCommandResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    std::size_t got = 0;
    // Read to the end before pclose, so the command cannot block on a full pipe.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.output.append(buffer, got);
    }
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code; a shell ended by a signal gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
