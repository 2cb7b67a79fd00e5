#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

// What a walk tells along the way: a line for the user (without "zeltrane-cli: " and the line
// feed), and whether it is a failure (a folder that could not be read) or only a note (a link,
// a special file or another filesystem skipped).
using TWalkTell = std::function<void(const std::string& line, bool bFailure)>;

// Appends to files every regular file under folder that direction takes (-e: names not ending
// in .zlt; -d: names ending in .zlt), in a stable order: each folder's names sorted byte by
// byte, a folder's files and subfolders in that one order. Symbolic links are never followed;
// folders on another filesystem than folder's, and special files, are skipped and told.
void WalkFolder(const std::string& folder, EDirection direction, std::vector<std::string>& files,
                const TWalkTell& tell);

// Why direction leaves the named file alone; empty when it takes it.
std::string LeftAloneReason(const std::string& path, EDirection direction);
