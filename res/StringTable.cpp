/*
 * Looks a string id up in a constant table, front to back, and returns the match as a std::string
 * of its own.
 */
#include "res/StringTable.h"

#include <array>
#include <utility>

#include "res/Resource.h"

namespace {

constexpr std::array<std::pair<int, const char*>, 1> kStrings{{
    {IDS_ABOUTBOX, "&About Zeltrane..."},
}};

}  // namespace

std::string LoadResourceString(int id) {
    for (const auto& [nId, pszText] : kStrings) {
        if (nId == id) {
            return pszText;
        }
    }
    return {};
}
