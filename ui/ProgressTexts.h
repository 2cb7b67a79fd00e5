#pragma once

#include <cstdint>
#include <string>

// The progress window's words and numbers, apart from the window.

// Whole percent of total that done is, rounded down; 0 for an empty total.
int PercentOf(std::uint64_t done, std::uint64_t total);

// How long the rest of a run may take, as the window says it: "1 second left", "40 seconds
// left", "About 3 minutes left", "About 2 hours left".
std::string TimeLeftText(double seconds);

// The seconds the rest of a run will take at the rate it has gone so far (bytes done in
// elapsed seconds); negative when that rate is not yet known.
double SecondsLeft(std::uint64_t done, std::uint64_t total, double elapsed);
