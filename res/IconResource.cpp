/*
 * Answers an icon id with a view of a constant table, smallest size first; the caller gets no copy
 * and frees nothing.
 */
#include "res/IconResource.h"

#include <array>

#include "res/Resource.h"

namespace {

constexpr std::array<CIconImage, 6> kMainFrame{{
    {16, "zeltrane-16.png"},
    {32, "zeltrane-32.png"},
    {48, "zeltrane-48.png"},
    {64, "zeltrane-64.png"},
    {128, "zeltrane-128.png"},
    {256, "zeltrane-256.png"},
}};

}  // namespace

std::span<const CIconImage> FindIconImages(int id) {
    if (id == IDR_MAINFRAME) {
        return kMainFrame;
    }
    return {};
}
