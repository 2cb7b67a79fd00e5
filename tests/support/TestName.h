#pragma once

#include <string>
#include <string_view>

// A case's description as a test name: letters and digits kept, every other byte '_'.
inline std::string TestNameOf(std::string_view text) {
    std::string name(text);
    for (char& c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        c = plain ? c : '_';
    }
    return name;
}

// Names the rows of a parameterised test by their `name` field.
struct SByCaseName {
    template <class TInfo>
    std::string operator()(const TInfo& info) const {
        return TestNameOf(info.param.name);
    }
};
