#pragma once

// Whole-file helpers for tests. Bytes travel in std::string, as paths and passwords do.

#include <cstddef>
#include <string>
#include <vector>

// Replaces the file at path with bytes; false when it could not be written completely.
bool WriteFile(const std::string& path, const std::string& bytes);
// The whole file; empty when it cannot be read (see FileExists).
std::string ReadFile(const std::string& path);
// True for any directory entry, a dangling symbolic link included.
bool FileExists(const std::string& path);

// The names in folder, sorted; "name/" for a folder.
std::vector<std::string> ListFolder(const std::string& folder);
void MakeFolder(const std::string& path);

// Reproducible bytes, different for each seed; every value 0..255 occurs in each run of 256.
std::string PatternBytes(std::size_t size, unsigned seed);

// How many descriptors this process has open (from /proc/self/fd; the listing's own included).
int CountOpenDescriptors();
