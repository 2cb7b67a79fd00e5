#pragma once

#include <cstddef>
#include <string>

#include "posix/PosixCalls.h"  // WipeString

// A password's bytes, wiped from memory when they are no longer needed: on Wipe, on
// destruction, and whenever the buffer grows (the old buffer is wiped before it is freed).
class CSecret {
public:
    CSecret();
    ~CSecret();
    CSecret(const CSecret&) = delete;
    CSecret& operator=(const CSecret&) = delete;

    void Append(char byte);
    // Removes the last byte when it is byte.
    void DropTrailing(char byte);
    void Wipe();
    const std::string& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};
