#include "cli/ProgressLine.h"

#include <cstdio>

#include "cli/CliText.h"
#include "cli/Gettext.h"

namespace {

// Columns a UTF-8 text takes, counting one per character (continuation bytes take none).
std::size_t ColumnsOf(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

// The end of text, at most columns wide, starting at a character boundary.
std::string_view TailOf(std::string_view text, std::size_t columns) {
    std::size_t start = text.size();
    std::size_t taken = 0;
    while (start > 0 && taken < columns) {
        --start;
        taken += (static_cast<unsigned char>(text[start]) & 0xC0) != 0x80 ? 1u : 0u;
    }
    return text.substr(start);
}

}  // namespace

std::string FormatByteCount(std::uint64_t bytes) {
    if (bytes < 1024) {
        return FillIn(Tr("%1 B"), {std::to_string(bytes)});
    }
    static const char* const kUnits[] = {N_("%1 KiB"), N_("%1 MiB"), N_("%1 GiB"),
                                         N_("%1 TiB"), N_("%1 PiB"), N_("%1 EiB")};
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return FillIn(Tr(kUnits[unit]), {text});
}

std::string FormatProgressLine(const SBatchProgress& progress, std::string_view name,
                               double bytesPerSecond, std::size_t columns) {
    const std::string head = FillIn(Tr("file %1 of %2"), {std::to_string(progress.entry + 1),
                                                          std::to_string(progress.entryCount)}) +
                             "  ";
    std::string tail = "  " + FillIn(Tr("%1 of %2"), {FormatByteCount(progress.fileDone),
                                                      FormatByteCount(progress.fileSize)});
    if (bytesPerSecond >= 0) {
        tail += "  " +
                FillIn(Tr("%1/s"), {FormatByteCount(static_cast<std::uint64_t>(bytesPerSecond))});
    }
    const std::string printable = PrintableText(name);
    const std::size_t fixed = ColumnsOf(head) + ColumnsOf(tail);
    const std::size_t room = columns > fixed + 1 ? columns - 1 - fixed : 0;
    std::string shown;
    if (ColumnsOf(printable) <= room) {
        shown = printable;
    } else if (room > 3) {
        shown = "..." + std::string(TailOf(printable, room - 3));
    }
    std::string line = head + shown + tail;
    if (columns > 1 && shown.empty() && line.size() > columns - 1) {
        line.resize(columns - 1);  // a very narrow terminal: the line must still not wrap
    }
    return line;
}
