#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One value as the settings file holds it: its registry type code and its bytes.
struct SRegValue {
    uint32_t m_nType = 0;
    std::vector<unsigned char> m_data;
};

// The text of a settings file in the REGEDIT4 export format, held so that it can be rewritten
// with lines this program does not know kept as they were. Parsing never fails: a line it
// cannot read is kept as text and a value written on such a line reads as missing.
class CRegDocument {
public:
    // Replaces the document with text; any bytes at all are accepted.
    void Parse(std::string_view text);
    // The whole file: the "REGEDIT4" header line, then every section in order. Lines that
    // were read and not changed come out as they went in; line ends are those of the text.
    std::string Serialize() const;

    // Whether a section for keyPath (such as "HKEY_CURRENT_USER\Software\Zeltrane") exists.
    // Key paths and value names compare without regard to ASCII letter case, as the
    // registry's do.
    bool HasKey(std::string_view keyPath) const;
    // Appends an empty section for keyPath unless one exists.
    void AddKey(std::string_view keyPath);
    // The value's type and bytes; false when it is missing or its line cannot be read. When
    // a name occurs more than once, the last line decides, as an import would.
    bool FindValue(std::string_view keyPath, std::string_view name, SRegValue& value) const;
    // Sets the value in the key's first section (creating it), replacing every earlier line
    // of that name. False, and the document unchanged, for a name no line can hold (empty,
    // or with a line break).
    [[nodiscard]] bool SetValue(std::string_view keyPath, std::string_view name,
                                const SRegValue& value);

    // The line that SetValue writes for a value: name, '=', data, wrapped like an export.
    static std::string FormatValue(std::string_view name, const SRegValue& value,
                                   std::string_view lineEnd);
    // Reads the data part of a value line ("dword:", "hex:", "hex(N):", quoted text). False
    // for anything else.
    static bool ParseData(std::string_view data, SRegValue& value);

private:
    struct SEntry {
        std::vector<std::string> m_lines;  // as read, without line ends
        bool m_bValue = false;             // the lines name a value
        bool m_bReadable = false;          // and its data could be read
        std::string m_name;
        SRegValue m_value;
    };
    struct SSection {
        std::string m_header;   // the "[...]" line as read
        std::string m_keyPath;  // the text between the brackets
        std::vector<SEntry> m_entries;
    };

    SSection* FirstSection(std::string_view keyPath);
    static bool EndsOpen(const SEntry& entry);

    std::vector<std::string> m_preamble;  // lines after the header, before the first section
    std::vector<SSection> m_sections;
    bool m_bCrLf = false;  // the text used Windows line ends
};
