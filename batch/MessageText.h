#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The run's texts are written in English and looked up in the user's language by whoever shows
// them: the window in its Qt catalogue, the command line in its gettext one. Both catalogues
// take the texts from the ZT_ marks (xgettext -kZT_:2, lupdate's alias of QT_TRANSLATE_NOOP).
#define ZT_(context, text) text

// Where a front end finds a text in its own language; until one is set, the English text.
using MessageLookup = std::string (*)(const char* english);
void SetMessageLookup(MessageLookup lookup);
std::string LookUpMessage(const char* english);

// text with %1 to %9 replaced by args[0] to args[8], in whatever order the text names them;
// "%%" is one "%". A replacement is never looked at again, so a path holding "%2" stays as is.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> args);
