/*
 * Collects secret bytes in a string whose reallocation is done by hand, so that old copies can be
 * wiped.
 */
#include "cli/Secret.h"

namespace {

// Room for any password typed by hand without growing.
constexpr std::size_t kInitialRoom = 256;

}  // namespace

CSecret::CSecret() {
    m_bytes.reserve(kInitialRoom);
}

CSecret::~CSecret() {
    Wipe();
}

void CSecret::Append(char byte) {
    // Left to itself, push_back on a full string would free the old buffer with the bytes still in
    // it.
    if (m_bytes.size() == m_bytes.capacity()) {
        std::string larger;
        larger.reserve(m_bytes.capacity() * 2);
        larger = m_bytes;
        WipeString(m_bytes);
        m_bytes.swap(larger);
    }
    m_bytes.push_back(byte);
}

void CSecret::DropTrailing(char byte) {
    if (!m_bytes.empty() && m_bytes.back() == byte) {
        m_bytes.back() = '\0';
        m_bytes.pop_back();
    }
}

void CSecret::Wipe() {
    WipeString(m_bytes);
}
