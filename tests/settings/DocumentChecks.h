#pragma once

#include <string>
#include <string_view>

// Properties every settings file text must keep through the parser, whatever its bytes: the
// rewritten text is a fixed point, it reads the same values, and a value set on it reads
// back exactly while the others stay as they were. Empty when they hold, else what broke.
// Shared by the fuzzer and by the test that replays its inputs.
std::string CheckDocument(std::string_view text);
