#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "batch/BatchRun.h"

// A byte count as people read it: "512 B", "4.0 KiB", "1.5 GiB".
std::string FormatByteCount(std::uint64_t bytes);

// The progress line: "file 2 of 5  name  12.0 MiB of 1.0 GiB  230.4 MiB/s" (the rate left out
// while it is not known, bytesPerSecond < 0). name is the entry's file name; it is shortened
// from its start ("...") so that the line fits in columns - 1 terminal columns.
std::string FormatProgressLine(const SBatchProgress& progress, std::string_view name,
                               double bytesPerSecond, std::size_t columns);
