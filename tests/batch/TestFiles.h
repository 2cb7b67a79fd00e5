#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A fresh folder under /tmp for one test, removed with everything in it when the test ends.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::string& Root() const { return m_root; }
    std::string Path(const std::string& name) const { return m_root + "/" + name; }

private:
    std::string m_root;
};

// Bytes of every value, reproducible from seed.
std::string RandomBytes(std::size_t size, unsigned seed);
void WriteFile(const std::string& path, const std::string& bytes);
// The whole file; empty when it cannot be read (see FileExists).
std::string ReadFile(const std::string& path);
// True for any directory entry, a dangling symbolic link included.
bool FileExists(const std::string& path);

// The names in folder, sorted; "name/" for a folder.
std::vector<std::string> ListFolder(const std::string& folder);
void MakeFolder(const std::string& path);

// What the cipher must write for data and password, computed here from the file format
// alone: byte n is data[n] XOR K[n mod L] with K[i] = P[L-1-i] XOR P[i].
std::string ReferenceCipher(const std::string& data, const std::string& password);

// Runs a shell command; its standard output and error together, and its exit status.
struct SCommandResult {
    std::string output;
    int status = -1;
};
SCommandResult RunShell(const std::string& command);
