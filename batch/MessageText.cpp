/*
 * Looks up the run's texts through a function that a front end may install, and fills values into
 * their numbered places. The lookup pointer is atomic, so one thread can set it while another
 * reads it.
 */
#include "batch/MessageText.h"

#include <atomic>
#include <vector>

namespace {

// Set once at start-up, read by the run's thread.
std::atomic<MessageLookup> g_lookup{nullptr};

}  // namespace

void SetMessageLookup(MessageLookup lookup) {
    g_lookup.store(lookup);
}

std::string LookUpMessage(const char* english) {
    // Loaded once, so that the pointer tested is the one called.
    const MessageLookup lookup = g_lookup.load();
    return lookup != nullptr ? lookup(english) : std::string(english);
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            // With the two values "a" and "b", "%2 of %1" gives "b of a". With only one value,
            // "%2" fails the size test and is copied as it stands, like a "%" at the very end.
            if (next >= '1' && next <= '9' &&
                static_cast<std::size_t>(next - '1') < values.size()) {
                out += values[static_cast<std::size_t>(next - '1')];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
