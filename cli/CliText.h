#pragma once

#include <string>
#include <string_view>

// How the command line turns the run's texts into lines on a terminal or in a log.

// text with every control character written visibly (\n, \t, \r, \xHH): the C0 controls,
// DEL, the C1 controls (U+0080 to U+009F) and every byte that is not part of well-formed UTF-8,
// so that no file name can break a line or send a terminal an escape sequence. Everything else
// is kept as it is.
std::string PrintableText(std::string_view text);

// A path as messages name it: in double quotes, written as PrintableText.
std::string QuotedPath(std::string_view path);

// One line (without its line feed) for a run's message: the text without its trailing line
// feeds, then the system's reason in parentheses when there is one:
//   Unable to process "/x/a.txt". (No space left on device)
std::string MessageLine(std::string_view text, std::string_view reason);

// The answer to a y/N question: true for y or yes (in any letter case, blanks around
// ignored) and for the locale's yes (rpmatch, from LC_MESSAGES' YESEXPR, where that is more
// than the C locale's y); anything else, the empty answer and the locale's no included, is No.
bool IsYesAnswer(std::string_view answer);
