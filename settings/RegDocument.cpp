/*
 * Reads REGEDIT4 text into sections of entries, looks values up, changes them and writes the text
 * back. Each entry keeps its raw lines beside the parsed name and value: lookups use the parsed
 * half and Serialize writes only the raw one, so a change has to set both, as SetValue does.
 * ParseQuoted and ParseData read what Quote and FormatValue write, so the two sides must change
 * together. Lines ahead of the first section go to the preamble, which lookups do not search.
 */
#include "settings/RegDocument.h"

#include <algorithm>

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
// Accepted on reading only: Serialize writes kHeader whichever of the two the text had.
constexpr std::string_view kHeaderV5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// An export wraps hex data before a line would pass 80 columns.
constexpr std::size_t kWrapColumn = 76;

// The carriage return counts as blank because one can stay at the end of a line when the first
// line had none; the bracket and header tests must still match then. A line feed cannot occur, as
// lines are split at it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The size test comes first because std::equal is given no end for b and would read past a shorter
// one. Only A to Z are folded; bytes of UTF-8 letters must match exactly.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool StartsWithText(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// 1 to 8 hex digits, nothing else.
bool ParseHex32(std::string_view s, uint32_t& n) {
    // Eight digits fill the 32 bits; a ninth would push the first one out unnoticed.
    if (s.empty() || s.size() > 8) {
        return false;
    }
    n = 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0) {
            return false;
        }
        n = (n << 4) | static_cast<uint32_t>(d);
    }
    return true;
}

// "aa,bb,..." with exactly two digits a byte; blanks around the commas are allowed. An empty
// list is no bytes; an empty item (a trailing comma, as a cut-off line leaves) is refused.
bool ParseByteList(std::string_view s, std::vector<unsigned char>& bytes) {
    bytes.clear();
    s = Trim(s);
    if (s.empty()) {
        return true;
    }
    for (;;) {
        std::size_t comma = s.find(',');
        // Without a comma the count is npos, so substr takes all that is left as the last item.
        std::string_view item = Trim(s.substr(0, comma));
        // Both digits are checked before they are combined, since HexDigit gives -1 for anything
        // else. "0a, ff" gives 10 and 255; "0a," fails on the empty item after the comma, with 10
        // already in bytes.
        if (item.size() != 2 || HexDigit(item[0]) < 0 || HexDigit(item[1]) < 0) {
            return false;
        }
        bytes.push_back(static_cast<unsigned char>(HexDigit(item[0]) * 16 + HexDigit(item[1])));
        if (comma == std::string_view::npos) {
            return true;
        }
        s.remove_prefix(comma + 1);
    }
}

// A quoted text at the start of s, with the format's two escapes \\ and \". Gives the text and
// how many characters of s it took, closing quote included.
bool ParseQuoted(std::string_view s, std::string& text, std::size_t& used) {
    // For "a\\b"=, quotes included, text becomes the three characters a\b and used is 6, the index
    // of the '='. On false, text may hold a part and used is not set.
    if (s.empty() || s[0] != '"') {
        return false;
    }
    text.clear();
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            used = i + 1;
            return true;
        }
        if (c == '\\') {
            if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) {
                return false;
            }
            // Steps over the backslash and takes the next character as it is, so an escaped quote
            // does not end the text.
            c = s[++i];
        }
        text.push_back(c);
    }
    return false;
}

// The inverse of ParseQuoted. It has no escape for line breaks or zeros, so callers keep those
// out: SetValue for names, IsPlainText for data.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

// Text that a quoted value can carry: one terminating zero and no line break.
bool IsPlainText(const std::vector<unsigned char>& data) {
    // ParseData adds a terminating zero to quoted text, so data without one would come back a byte
    // longer; it is written as hex instead.
    if (data.empty() || data.back() != 0) {
        return false;
    }
    return std::none_of(data.begin(), data.end() - 1,
                        [](unsigned char c) { return c == 0 || c == '\r' || c == '\n'; });
}

// A line that may carry on a value line ended by a backslash: exported hex data continues
// on indented lines of digits. A line that starts a value, a section or a comment never does.
bool IsContinuation(std::string_view line) {
    // A blank line does not continue anything either, which lets SetValue use one as a separator.
    std::string_view t = Trim(line);
    return !t.empty() && t[0] != '[' && t[0] != '"' && t[0] != '@' && t[0] != ';';
}

}  // namespace

// A value line ended by a backslash that found no line to carry on into: it would take the
// next continuation line that comes to follow it.
bool CRegDocument::EndsOpen(const SEntry& entry) {
    // Entries that are not value lines do not count, even with a backslash at the end, because
    // Parse joins lines only after a quote or '@'.
    std::string_view first = Trim(entry.m_lines.front());
    std::string_view last = Trim(entry.m_lines.back());
    return !first.empty() && (first[0] == '"' || first[0] == '@') && !last.empty() &&
           last.back() == '\\';
}

void CRegDocument::Parse(std::string_view text) {
    m_preamble.clear();
    m_sections.clear();
    // The mark is dropped for good; Serialize does not write it back.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }

    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // A final line feed leaves no empty line behind: "a\nb\n" and "a\nb" both give two lines,
        // and Serialize ends both with a line end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    // The first line decides the line ends written back; with Windows ones, each line's own
    // carriage return is part of its end, not of its text.
    m_bCrLf = !lines.empty() && !lines[0].empty() && lines[0].back() == '\r';
    if (m_bCrLf) {
        for (std::string& line : lines) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
        }
    }

    std::size_t i = 0;
    // The header is optional. When present it is skipped rather than stored, or Serialize, which
    // writes its own, would give two.
    if (!lines.empty() && (Trim(lines[0]) == kHeader || Trim(lines[0]) == kHeaderV5)) {
        i = 1;
    }
    while (i < lines.size()) {
        std::string_view t = Trim(lines[i]);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            SSection section;
            section.m_header = lines[i];
            section.m_keyPath = std::string(t.substr(1, t.size() - 2));
            m_sections.push_back(std::move(section));
            ++i;
            continue;
        }

        SEntry entry;
        // Copied, not moved: t is a view into this line and is still read below.
        entry.m_lines.push_back(lines[i++]);
        if (!t.empty() && (t[0] == '"' || t[0] == '@')) {
            std::string logical(t);
            while (!logical.empty() && logical.back() == '\\' && i < lines.size() &&
                   IsContinuation(lines[i])) {
                logical.pop_back();
                logical += Trim(lines[i]);
                entry.m_lines.push_back(lines[i++]);
            }
            std::size_t used = 0;
            // An '@' line joins its continuations above but fails here, so it stays plain text
            // that neither FindValue nor SetValue touches. So does a value line ahead of the first
            // section.
            if (!m_sections.empty() && ParseQuoted(logical, entry.m_name, used)) {
                std::string_view rest = Trim(std::string_view(logical).substr(used));
                if (!rest.empty() && rest[0] == '=') {
                    // Set even if the data turns out unreadable: SetValue must still find the line
                    // by its name to replace it.
                    entry.m_bValue = true;
                    entry.m_bReadable = ParseData(Trim(rest.substr(1)), entry.m_value);
                }
            }
        }
        if (m_sections.empty()) {
            for (std::string& line : entry.m_lines) {
                m_preamble.push_back(std::move(line));
            }
        } else {
            m_sections.back().m_entries.push_back(std::move(entry));
        }
    }
}

// Expects data already trimmed, as Parse passes it. On false, value may be partly filled; Parse
// records the result in m_bReadable, and FindValue tests that before it copies.
bool CRegDocument::ParseData(std::string_view data, SRegValue& value) {
    if (!data.empty() && data[0] == '"') {
        std::string text;
        std::size_t used = 0;
        // Anything after the closing quote makes the line unreadable instead of being dropped
        // silently.
        if (!ParseQuoted(data, text, used) || used != data.size()) {
            return false;
        }
        value.m_nType = 1;
        value.m_data.assign(text.begin(), text.end());
        value.m_data.push_back(0);
        return true;
    }
    if (StartsWithText(data, "dword:")) {
        uint32_t n = 0;
        if (!ParseHex32(data.substr(6), n)) {
            return false;
        }
        value.m_nType = 4;
        // Lowest byte first, the order FormatValue puts together again: dword:12345678 is stored
        // as 78 56 34 12.
        value.m_data = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                        static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
        return true;
    }
    if (StartsWithText(data, "hex:")) {
        value.m_nType = 3;
        return ParseByteList(data.substr(4), value.m_data);
    }
    if (StartsWithText(data, "hex(")) {
        std::size_t close = data.find("):");
        // The type between the brackets is hexadecimal, so hex(a): means type 10. Empty brackets
        // fail in ParseHex32.
        if (close == std::string_view::npos ||
            !ParseHex32(data.substr(4, close - 4), value.m_nType)) {
            return false;
        }
        return ParseByteList(data.substr(close + 2), value.m_data);
    }
    return false;
}

std::string CRegDocument::FormatValue(std::string_view name, const SRegValue& value,
                                      std::string_view lineEnd) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string line = Quote(name) + "=";
    const std::vector<unsigned char>& data = value.m_data;
    // A type 4 value of any other length cannot be written as eight digits and goes out as hex(4):
    // with its bytes.
    if (value.m_nType == 4 && data.size() == 4) {
        // Each byte is widened before the shift; as a plain int, a top byte of 0x80 or more would
        // reach the sign bit.
        uint32_t n = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                     static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
        line += "dword:";
        for (int shift = 28; shift >= 0; shift -= 4) {
            line.push_back(kDigits[(n >> shift) & 0xF]);
        }
        return line;
    }
    if (value.m_nType == 1 && IsPlainText(data)) {
        return line +
               Quote(std::string_view(reinterpret_cast<const char*>(data.data()), data.size() - 1));
    }
    if (value.m_nType == 3) {
        line += "hex:";
    } else {
        line += "hex(";
        bool digits = false;
        for (int shift = 28; shift >= 0; shift -= 4) {
            unsigned d = (value.m_nType >> shift) & 0xF;
            // Skips leading zeros but always writes the last digit: type 16 gives 10, and type 0
            // gives 0 rather than empty brackets, which ParseData refuses.
            if (d != 0 || digits || shift == 0) {
                line.push_back(kDigits[d]);
                digits = true;
            }
        }
        line += "):";
    }
    std::string out;
    bool byteOnLine = false;
    for (std::size_t k = 0; k < data.size(); ++k) {
        // Two digits and a comma, or two digits alone for the last byte.
        std::size_t width = k + 1 < data.size() ? 3 : 2;
        // A continuation line starts with two blanks, so 24 bytes with commas bring it to 74;
        // another 3 would make 77 and wrap, while a last byte of 2 still fits at 76. byteOnLine
        // keeps the first byte beside even a very long name, so no line is broken before it
        // carries data.
        if (byteOnLine && line.size() + width > kWrapColumn) {
            out += line;
            out += "\\";
            out += lineEnd;
            line = "  ";
        }
        line.push_back(kDigits[data[k] >> 4]);
        line.push_back(kDigits[data[k] & 0xF]);
        if (k + 1 < data.size()) {
            line.push_back(',');
        }
        byteOnLine = true;
    }
    return out + line;
}

std::string CRegDocument::Serialize() const {
    const std::string_view eol = m_bCrLf ? "\r\n" : "\n";
    std::string out(kHeader);
    out += eol;
    for (const std::string& line : m_preamble) {
        out += line;
        out += eol;
    }
    for (const SSection& section : m_sections) {
        out += section.m_header;
        out += eol;
        for (const SEntry& entry : section.m_entries) {
            for (const std::string& line : entry.m_lines) {
                out += line;
                out += eol;
            }
        }
    }
    return out;
}

bool CRegDocument::HasKey(std::string_view keyPath) const {
    return std::any_of(m_sections.begin(), m_sections.end(),
                       [&](const SSection& s) { return SameText(s.m_keyPath, keyPath); });
}

// The pointer goes into m_sections, so adding a section may invalidate it.
CRegDocument::SSection* CRegDocument::FirstSection(std::string_view keyPath) {
    for (SSection& section : m_sections) {
        if (SameText(section.m_keyPath, keyPath)) {
            return &section;
        }
    }
    return nullptr;
}

void CRegDocument::AddKey(std::string_view keyPath) {
    if (HasKey(keyPath)) {
        return;
    }
    // Sections are set apart by a blank line, as in an export.
    SEntry blank;
    blank.m_lines.emplace_back();
    // Finds the line that Serialize would write last, wherever it is held; null means nothing
    // follows the header yet.
    const std::string* last = nullptr;
    if (!m_sections.empty() && !m_sections.back().m_entries.empty()) {
        last = &m_sections.back().m_entries.back().m_lines.back();
    } else if (!m_sections.empty()) {
        last = &m_sections.back().m_header;
    } else if (!m_preamble.empty()) {
        last = &m_preamble.back();
    }
    // No second blank line is added where one already stands. A new document becomes the header, a
    // blank line, the section line and a blank line.
    if (last == nullptr || !Trim(*last).empty()) {
        if (m_sections.empty()) {
            m_preamble.emplace_back();
        } else {
            m_sections.back().m_entries.push_back(blank);
        }
    }
    SSection section;
    section.m_header.reserve(keyPath.size() + 2);
    section.m_header += '[';
    section.m_header += keyPath;
    section.m_header += ']';
    section.m_keyPath = std::string(keyPath);
    section.m_entries.push_back(blank);
    m_sections.push_back(std::move(section));
}

bool CRegDocument::FindValue(std::string_view keyPath, std::string_view name,
                             SRegValue& value) const {
    const SEntry* found = nullptr;
    for (const SSection& section : m_sections) {
        if (!SameText(section.m_keyPath, keyPath)) {
            continue;
        }
        for (const SEntry& entry : section.m_entries) {
            if (entry.m_bValue && SameText(entry.m_name, name)) {
                // No early exit: a later line of the name overrides this one, also from a repeated
                // section of the same key.
                found = &entry;
            }
        }
    }
    // An unreadable last line hides a readable earlier one, and value is left as it was.
    if (found == nullptr || !found->m_bReadable) {
        return false;
    }
    value = found->m_value;
    return true;
}

bool CRegDocument::SetValue(std::string_view keyPath, std::string_view name,
                            const SRegValue& value) {
    // Tested before anything changes, so a refusal leaves the document alone. The key path is
    // tested too because AddKey copies it into a section line as it is. The explicit length 3
    // keeps the zero in the set; without it the view would stop there.
    if (name.empty() || name.find_first_of(std::string_view("\r\n\0", 3)) != name.npos ||
        keyPath.find_first_of(std::string_view("\r\n\0", 3)) != keyPath.npos) {
        return false;
    }
    SEntry entry;
    entry.m_bValue = true;
    entry.m_bReadable = true;
    entry.m_name = std::string(name);
    entry.m_value = value;
    // The plain line feed only marks where to split, whatever the file uses; Serialize adds the
    // real line ends.
    std::string text = FormatValue(name, value, "\n");
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        entry.m_lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }

    // Makes sure that a section exists, so FirstSection below cannot return null.
    AddKey(keyPath);
    bool placed = false;
    for (SSection& section : m_sections) {
        if (!SameText(section.m_keyPath, keyPath)) {
            continue;
        }
        // One pass, so that a file of many repeats costs no more than reading it.
        std::vector<SEntry>& entries = section.m_entries;
        std::vector<SEntry> kept;
        kept.reserve(entries.size());
        // The first line of that name is replaced where it stands and later ones are dropped; left
        // in, the last would still decide in FindValue. The entry at k + 1 has not been moved from
        // yet, so it can be looked at.
        for (std::size_t k = 0; k < entries.size(); ++k) {
            if (!entries[k].m_bValue || !SameText(entries[k].m_name, name)) {
                kept.push_back(std::move(entries[k]));
            } else if (!placed) {
                kept.push_back(entry);
                placed = true;
            } else if (!kept.empty() && EndsOpen(kept.back()) && k + 1 < entries.size() &&
                       IsContinuation(entries[k + 1].m_lines.front())) {
                // The dropped line kept these two apart; a blank line does so now.
                kept.emplace_back();
                // An entry needs at least one line, even an empty one: EndsOpen and the test above
                // take front() and back() without checking.
                kept.back().m_lines.emplace_back();
            }
        }
        entries = std::move(kept);
    }
    if (!placed) {
        // After the section's last line that is not blank, before the blank line that ends it.
        std::vector<SEntry>& entries = FirstSection(keyPath)->m_entries;
        // Steps back over blank entries only. In a section just made by AddKey it reaches the
        // start, which puts the value right under the section line with the blank line after it.
        auto pos = entries.end();
        while (pos != entries.begin()) {
            const SEntry& before = *(pos - 1);
            if (before.m_lines.size() != 1 || !Trim(before.m_lines[0]).empty()) {
                break;
            }
            --pos;
        }
        entries.insert(pos, entry);
    }
    return true;
}
