#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cipher/TargetName.h"  // EDirection

// The list's decisions, apart from the widgets that show them.

// What Run does with the file at path, by the name rule: a path ending in ".zlt" is decrypted
// (kDecrypt), any other encrypted (kEncrypt).
EDirection DirectionOf(const std::string& path);

// What a run over paths does as a whole: only encrypting, only decrypting, or both.
enum class ERunWork { kEncrypting, kDecrypting, kBoth };
ERunWork WorkOf(const std::vector<std::string>& paths);

// For each path, what to show after its display name so that entries of the same name can be
// told apart: empty where no other path has that name, else as many of its last folders as it
// takes to differ from every other path of that name ("2024", "Beta/2024"), or its whole
// folder once that is all of it.
std::vector<std::string> DistinguishingFolders(const std::vector<std::string>& paths);

// The entry to select after the entries at ascending (not empty, each below count) have been
// removed from a list of count: the one that followed the last removed one, else the new last
// one; -1 when the list is then empty.
int SelectionAfterRemoval(std::size_t count, const std::vector<std::size_t>& ascending);

// What a run that processed these many files says when it has ended: "3 files encrypted,
// 1 decrypted", "1 file decrypted"; empty when it processed none.
std::string RunSummaryText(std::size_t encrypted, std::size_t decrypted);
