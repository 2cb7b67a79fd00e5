#pragma once

#include <map>
#include <string>
#include <vector>

using CBytes = std::vector<unsigned char>;

// A fresh folder for one test, removed with everything in it afterwards.
class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Reproducible bytes covering every value 0..255, different for each seed.
CBytes PatternBytes(std::size_t size, unsigned seed);
CBytes TextBytes(const std::string& text);

void WriteFileBytes(const std::string& path, const CBytes& bytes);
CBytes ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);

// What the cipher must write, computed byte by byte from its definition:
// out[n] = in[n] ^ (P[L-1-k] ^ P[k]) with k = n mod L.
CBytes ExpectedCipher(const CBytes& input, const std::string& password);

// Runs a program with its arguments and gives its exit code (-1 if it did not exit normally
// within timeoutSeconds, after which it is killed) and what it wrote to standard output.
struct SRunResult {
    int exitCode = -1;
    std::string output;
};
SRunResult RunProgram(const std::vector<std::string>& argv, int timeoutSeconds = 60);

// Parses "key=value" lines.
std::map<std::string, std::string> ParseReport(const std::string& text);

// True when the program can be found on PATH.
bool HaveProgram(const std::string& name);
