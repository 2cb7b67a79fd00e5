#pragma once

#include <cstddef>
#include <string_view>

#include "cipher/SecretMemory.h"

// The classic format's key, K[i] = P[L-1-i] XOR P[i], laid out repeatedly over a run of whole
// key lengths so that data is combined with it in long straight runs the compiler vectorizes.
// Wiped before its memory is released, and
// the vector registers that held key bytes are cleared after every use.
class CKeyStream {
public:
    explicit CKeyStream(std::string_view password);
    ~CKeyStream();
    CKeyStream(const CKeyStream&) = delete;
    CKeyStream& operator=(const CKeyStream&) = delete;

    // False when the password was empty or there was no memory for the key.
    bool IsValid() const { return static_cast<bool>(m_bytes); }

    // Combines size bytes of data with the key from key position position (< L), and returns
    // the key position of the byte after them.
    std::size_t Apply(unsigned char* data, std::size_t size, std::size_t position) const;

private:
    std::size_t m_length = 0;
    std::size_t m_run = 0;
    std::size_t m_size = 0;
    CSecretBytes m_bytes;
};
