#include "cli/CliText.h"

#include <langinfo.h>

#include <cstdio>
#include <cstdlib>

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
}

// The length of the well-formed UTF-8 sequence at the start of text (overlong forms,
// surrogates and code points above U+10FFFF are not), 0 when there is none.
std::size_t Utf8Length(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;  // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (text.size() < length || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (at(i) < 0x80 || at(i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        std::size_t taken = 1;
        if (byte >= 0x20 && byte < 0x7f) {
            out += text[0];
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte < 0x80) {
            AppendEscaped(out, byte);
        } else if (const std::size_t length = Utf8Length(text); length == 0) {
            AppendEscaped(out, byte);  // not UTF-8: each byte as it is
        } else if (byte == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0) {
            // U+0080 to U+009F: the C1 controls, which terminals obey (CSI is U+009B)
            AppendEscaped(out, byte);
            AppendEscaped(out, static_cast<unsigned char>(text[1]));
            taken = 2;
        } else {
            out.append(text.substr(0, length));
            taken = length;
        }
        text.remove_prefix(taken);
    }
    return out;
}

std::string QuotedPath(std::string_view path) {
    // Appended, not added up: GCC 12 at -O3 takes "\"" + a temporary for an overlapping copy.
    std::string quoted(1, '"');
    quoted += PrintableText(path);
    quoted += '"';
    return quoted;
}

std::string MessageLine(std::string_view text, std::string_view reason) {
    while (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    std::string line = PrintableText(text);
    if (!reason.empty()) {
        line += " (" + PrintableText(reason) + ")";
    }
    return line;
}

bool IsYesAnswer(std::string_view answer) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!answer.empty() && blank(answer.front())) {
        answer.remove_prefix(1);
    }
    while (!answer.empty() && blank(answer.back())) {
        answer.remove_suffix(1);
    }
    std::string lower(answer);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (lower == "y" || lower == "yes") {
        return true;
    }
    // The locale's own yes as well (j or ja in German, o or oui in French); the C locale's is
    // y alone, which keeps to exactly the two answers above.
    if (std::string_view(nl_langinfo(YESEXPR)) == "^[yY]") {
        return false;
    }
    return ::rpmatch(std::string(answer).c_str()) == 1;
}
