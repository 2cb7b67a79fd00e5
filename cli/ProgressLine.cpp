/*
 * Builds the text of a progress line and sizes it to the terminal. Widths are counted in terminal
 * columns, not bytes: the helpers decode UTF-8, give a code point one or two columns and add them
 * up. FormatProgressLine makes the count in front and the sizes and rate behind, then gives the
 * file name whatever columns are left.
 */
#include "cli/ProgressLine.h"

#include <cstdio>

#include "cli/CliText.h"
#include "cli/Gettext.h"

namespace {

// The code point whose UTF-8 sequence starts at text[at]; a stray byte stands for itself.
char32_t CodePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's high bits give the length, and the mask keeps its payload bits. E4 B8 AD has
    // length 3: 0xE4 & 0x0F is 4, then 0x138, then 0x4E2D.
    std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    // A sequence cut off by the end of the text must not be read past that end.
    if (at + length > text.size()) {
        return lead;
    }
    char32_t point = length == 1 ? lead : static_cast<char32_t>(lead & (0x7fu >> length));
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | static_cast<char32_t>(byte(at + i) & 0x3fu);
    }
    return point;
}

// Columns a terminal gives the character starting at text[at]: two for the East Asian wide
// and full-width ones (Chinese, Japanese, Korean, full-width forms, most emoji), one for the
// others, none for a continuation byte.
std::size_t ColumnsAt(std::string_view text, std::size_t at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        return 0;
    }
    const char32_t c = CodePointAt(text, at);
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                      (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                      (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                      (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

// Columns a UTF-8 text takes.
std::size_t ColumnsOf(std::string_view text) {
    std::size_t columns = 0;
    // Goes byte by byte: continuation bytes add nothing, so a three-byte wide character adds 2 + 0
    // + 0.
    for (std::size_t i = 0; i < text.size(); ++i) {
        columns += ColumnsAt(text, i);
    }
    return columns;
}

// The end of text, at most columns wide, starting at a character boundary.
std::string_view TailOf(std::string_view text, std::size_t columns) {
    std::size_t start = text.size();
    std::size_t taken = 0;
    while (start > 0) {
        std::size_t lead = start - 1;
        while (lead > 0 && ColumnsAt(text, lead) == 0) {
            --lead;
        }
        const std::size_t width = ColumnsAt(text, lead);
        // A wide character that would overshoot is left out whole, so the tail can be a column
        // short: 5 columns of wide characters give 4.
        if (taken + width > columns) {
            break;
        }
        taken += width;
        start = lead;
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
    // 1610612736 bytes start as 1572864 KiB, become 1536 MiB, then 1.5 GiB at unit 2.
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
    // Zero is a known rate and is shown; a negative one must not reach the unsigned cast.
    if (bytesPerSecond >= 0) {
        tail += "  " +
                FillIn(Tr("%1/s"), {FormatByteCount(static_cast<std::uint64_t>(bytesPerSecond))});
    }
    const std::string printable = PrintableText(name);
    const std::size_t fixed = ColumnsOf(head) + ColumnsOf(tail);
    // With 80 columns, a head of 13 and a tail of 34, room is 32. The comparison comes first
    // because the unsigned subtraction would wrap.
    const std::size_t room = columns > fixed + 1 ? columns - 1 - fixed : 0;
    std::string shown;
    if (ColumnsOf(printable) <= room) {
        shown = printable;
    } else if (room > 3) {
        // The dots take 3 columns, so a room of 32 leaves 29 for the end of the name.
        shown = "..." + std::string(TailOf(printable, room - 3));
    }
    std::string line = head + shown + tail;
    if (columns > 1 && shown.empty() && line.size() > columns - 1) {
        line.resize(columns - 1);  // a very narrow terminal: the line must still not wrap
    }
    return line;
}
