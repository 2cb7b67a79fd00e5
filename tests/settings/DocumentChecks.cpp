/*
 * Puts one settings text through CRegDocument and returns a sentence about the first property that
 * fails, or an empty string. The text is parsed, written and parsed again, and the two documents
 * are compared by section and value. Then one value is set on a fresh parse, written out and read
 * back, with its neighbours compared to the first parse. The value is chosen from the text alone,
 * so a failing input fails the same way when replayed.
 */
#include "DocumentChecks.h"

#include <cstdint>
#include <vector>

#include "settings/RegDocument.h"

namespace {

constexpr std::string_view kKey = "HKEY_CURRENT_USER\\Software\\Zeltrane";
constexpr std::string_view kOtherKey = "HKEY_CURRENT_USER\\Software\\Other";

// Names the checks read, the program's own among them, and names that need escaping.
const std::vector<std::string_view> kNames = {
    "Position", "OverwriteFiles", "DeleteSources", "position", "A", "a\"b\\", "x y", "\\",
};
const std::vector<uint32_t> kTypes = {0, 1, 3, 4, 0x12345678u, 0xFFFFFFFFu};

// m_value counts for nothing unless m_bFound is true, which is why Same skips it when both lookups
// missed.
struct SRead {
    bool m_bFound = false;
    SRegValue m_value;
};

SRead Read(const CRegDocument& doc, std::string_view key, std::string_view name) {
    SRead r;
    r.m_bFound = doc.FindValue(key, name, r.m_value);
    return r;
}

bool Same(const SRead& a, const SRead& b) {
    return a.m_bFound == b.m_bFound && (!a.m_bFound || (a.m_value.m_nType == b.m_value.m_nType &&
                                                        a.m_value.m_data == b.m_value.m_data));
}

// Folds ASCII letters only, so "position" and "Position" are one name.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string CheckDocument(std::string_view text) {
    CRegDocument first;
    first.Parse(text);
    const std::string once = first.Serialize();
    if (once.rfind("REGEDIT4", 0) != 0) {
        return "the rewritten text does not start with the header";
    }
    CRegDocument second;
    second.Parse(once);
    if (second.Serialize() != once) {
        return "rewriting the rewritten text changed it";
    }
    // The fixed point alone would not show a value lost in the first rewrite, since both texts
    // would then lack it.
    for (std::string_view key : {kKey, kOtherKey}) {
        if (first.HasKey(key) != second.HasKey(key)) {
            return "a rewrite lost or made a section";
        }
        for (std::string_view name : kNames) {
            if (!Same(Read(first, key, name), Read(second, key, name))) {
                return "a rewrite changed value " + std::string(name);
            }
        }
    }

    // Set one value, chosen from the text so that the fuzzer explores names, types and sizes.
    const std::string_view name = kNames[text.size() % kNames.size()];
    // For a text of 310 bytes: 310 % 8 = 6 picks "x y", 310 / 7 % 6 = 2 picks type 3, and 310 %
    // 301 = 9 takes the first nine bytes as data.
    SRegValue value;
    value.m_nType = kTypes[(text.size() / 7) % kTypes.size()];
    std::string_view bytes = text.substr(0, text.size() % 301);
    value.m_data.assign(bytes.begin(), bytes.end());

    // A parse of its own, because first stays unedited as the baseline for the comparisons below.
    CRegDocument edited;
    edited.Parse(text);
    if (!edited.SetValue(kKey, name, value)) {
        return "a value with a plain name was refused";
    }
    const std::string written = edited.Serialize();
    CRegDocument reread;
    reread.Parse(written);
    if (reread.Serialize() != written) {
        return "rewriting an edited text changed it";
    }
    SRead back = Read(reread, kKey, name);
    if (!back.m_bFound || back.m_value.m_nType != value.m_nType ||
        back.m_value.m_data != value.m_data) {
        return "value " + std::string(name) + " did not read back as written";
    }
    for (std::string_view other : kNames) {
        // Spellings of the set name in other letter case are the same value, so they are expected
        // to change with it.
        if (!SameText(other, name) && !Same(Read(first, kKey, other), Read(reread, kKey, other))) {
            return "setting " + std::string(name) + " changed " + std::string(other);
        }
        if (!Same(Read(first, kOtherKey, other), Read(reread, kOtherKey, other))) {
            return "setting a value changed another section's " + std::string(other);
        }
    }
    return {};
}
