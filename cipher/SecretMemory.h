#pragma once

#include <cstddef>

// Where secrets linger after the code that used them has wiped its own buffers: in the vector
// registers (saved to the stack by the next signal or lazily bound call, and written into a
// core's register notes) and in the stack below the current frame.

// Zeroes every vector register the processor has (x86-64: xmm/ymm/zmm 0-31); elsewhere nothing.
void WipeVectorRegisters();

// Zeroes the stack below the caller's frame, as deep as a run's calls go, and the vector
// registers.
void WipeStackBelow();

// An owned block of bytes that held a secret (a password, a key, plaintext): zeroed before its
// memory is released. Moves, never copies. Empty (Get() null) when no memory could be had.
class CSecretBytes {
public:
    CSecretBytes() = default;
    // size bytes (not zeroed), aligned to alignment (a power of two, 4096 for a page).
    explicit CSecretBytes(std::size_t size, std::size_t alignment = alignof(std::max_align_t));
    ~CSecretBytes() { Reset(); }
    CSecretBytes(CSecretBytes&& other) noexcept;
    CSecretBytes& operator=(CSecretBytes&& other) noexcept;
    CSecretBytes(const CSecretBytes&) = delete;
    CSecretBytes& operator=(const CSecretBytes&) = delete;

    unsigned char* Get() const { return m_bytes; }
    std::size_t Size() const { return m_bytes != nullptr ? m_size : 0; }
    explicit operator bool() const { return m_bytes != nullptr; }
    // Zeroes and releases the block; empty afterwards.
    void Reset();

private:
    unsigned char* m_bytes = nullptr;
    std::size_t m_size = 0;
    bool m_bPages = false;  // from posix_memalign, else from new[]
};
