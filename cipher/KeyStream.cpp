#include "cipher/KeyStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "cipher/SecretMemory.h"

// Where the processor has them, 32-byte vectors are chosen at load time: the combining loop
// then costs about half as much.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define ZELTRANE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef ZELTRANE_WIDE_VECTORS
#define ZELTRANE_WIDE_VECTORS
#endif

namespace {

// The key is laid out over a run of whole key lengths of at least this many bytes.
constexpr std::size_t kKeyRun = 4096;

ZELTRANE_WIDE_VECTORS void XorRun(unsigned char* __restrict data,
                                  const unsigned char* __restrict key, std::size_t size) {
    // Fixed 64-byte rounds are vectorized even where the compiler's cost model is cautious.
    for (; size >= 64; size -= 64, data += 64, key += 64) {
        for (std::size_t j = 0; j < 64; ++j) {
            data[j] ^= key[j];
        }
    }
    for (std::size_t j = 0; j < size; ++j) {
        data[j] ^= key[j];
    }
}

}  // namespace

CKeyStream::CKeyStream(std::string_view password) : m_length(password.size()) {
    // Bounded so that the layout's size cannot overflow.
    if (m_length == 0 || m_length > SIZE_MAX / 4) {
        return;
    }
    m_run = m_length * ((kKeyRun + m_length - 1) / m_length);
    m_size = m_run + m_length;
    m_bytes = CSecretBytes(m_size);
    unsigned char* const bytes = m_bytes.Get();
    if (bytes == nullptr) {
        return;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(password.data());
    for (std::size_t i = 0; i < m_length; ++i) {
        bytes[i] = static_cast<unsigned char>(p[m_length - 1 - i] ^ p[i]);
    }
    // The rest repeats the first L bytes; copying in doubling steps keeps a call cheap.
    for (std::size_t filled = m_length; filled < m_size; filled *= 2) {
        std::memcpy(bytes + filled, bytes, std::min(filled, m_size - filled));
    }
    WipeVectorRegisters();  // the copies went through them
}

CKeyStream::~CKeyStream() = default;

std::size_t CKeyStream::Apply(unsigned char* data, std::size_t size, std::size_t position) const {
    while (size > 0) {
        const std::size_t run = size < m_run ? size : m_run;
        XorRun(data, m_bytes.Get() + position, run);
        data += run;
        size -= run;
        position = (position + run) % m_length;
    }
    WipeVectorRegisters();
    return position;
}
