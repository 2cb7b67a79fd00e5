/*
 * Clears secrets from the places they can remain: heap blocks, vector registers and used stack. An
 * owning block zeroes its bytes in one release routine, which both its destructor and move
 * assignment go through, so a replaced or dropped secret takes the same path. The two free
 * functions cover what no object owns, and the stack wipe ends by calling the register wipe.
 */
#include "cipher/SecretMemory.h"

#include <string.h>  // explicit_bzero

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

// Deeper than a run's calls reach: the file work, the engine, the system's own functions.
constexpr std::size_t kStackDepth = 64 * 1024;

}  // namespace

void WipeVectorRegisters() {
#if defined(__x86_64__)
    // glibc's own copies (memcpy, strlen) use xmm16-31 where AVX-512 is there, to spare the
    // upper halves; vzeroall clears 0-15, and without AVX plain SSE zeroes 0-15.
    if (__builtin_cpu_supports("avx512f")) {
        asm volatile(
            "vpxord %%zmm16, %%zmm16, %%zmm16\n\tvpxord %%zmm17, %%zmm17, %%zmm17\n\t"
            "vpxord %%zmm18, %%zmm18, %%zmm18\n\tvpxord %%zmm19, %%zmm19, %%zmm19\n\t"
            "vpxord %%zmm20, %%zmm20, %%zmm20\n\tvpxord %%zmm21, %%zmm21, %%zmm21\n\t"
            "vpxord %%zmm22, %%zmm22, %%zmm22\n\tvpxord %%zmm23, %%zmm23, %%zmm23\n\t"
            "vpxord %%zmm24, %%zmm24, %%zmm24\n\tvpxord %%zmm25, %%zmm25, %%zmm25\n\t"
            "vpxord %%zmm26, %%zmm26, %%zmm26\n\tvpxord %%zmm27, %%zmm27, %%zmm27\n\t"
            "vpxord %%zmm28, %%zmm28, %%zmm28\n\tvpxord %%zmm29, %%zmm29, %%zmm29\n\t"
            "vpxord %%zmm30, %%zmm30, %%zmm30\n\tvpxord %%zmm31, %%zmm31, %%zmm31" ::
                : "memory");
    }
    // vzeroall clears registers 0-15 at full width, upper halves included, which the pxor branch
    // could not do; that branch runs only where AVX is not reported.
    if (__builtin_cpu_supports("avx")) {
        asm volatile("vzeroall" ::
                         : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8",
                           "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15", "memory");
    } else {
        asm volatile(
            "pxor %%xmm0, %%xmm0\n\tpxor %%xmm1, %%xmm1\n\tpxor %%xmm2, %%xmm2\n\t"
            "pxor %%xmm3, %%xmm3\n\tpxor %%xmm4, %%xmm4\n\tpxor %%xmm5, %%xmm5\n\t"
            "pxor %%xmm6, %%xmm6\n\tpxor %%xmm7, %%xmm7\n\tpxor %%xmm8, %%xmm8\n\t"
            "pxor %%xmm9, %%xmm9\n\tpxor %%xmm10, %%xmm10\n\tpxor %%xmm11, %%xmm11\n\t"
            "pxor %%xmm12, %%xmm12\n\tpxor %%xmm13, %%xmm13\n\tpxor %%xmm14, %%xmm14\n\t"
            "pxor %%xmm15, %%xmm15" ::
                : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                  "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15", "memory");
    }
#endif
}

// Not inlined, so that its frame lies below the caller's.
__attribute__((noinline)) void WipeStackBelow() {
    // Left uninitialised: it overlays the 64 KiB that earlier, deeper calls used, so the caller
    // needs that much stack still free.
    unsigned char area[kStackDepth];
    explicit_bzero(area, sizeof area);
    asm volatile("" : : "r"(area) : "memory");  // the area is not optimised away
    WipeVectorRegisters();
}

// m_size is set even if allocation fails; Size() checks the pointer and then reports 0. Where
// max_align_t is 16-aligned, the default takes new[] and 4096 takes posix_memalign.
CSecretBytes::CSecretBytes(std::size_t size, std::size_t alignment)
    : m_size(size), m_bPages(alignment > alignof(std::max_align_t)) {
    if (size == 0) {
        return;
    }
    if (!m_bPages) {
        m_bytes = new (std::nothrow) unsigned char[size];
        return;
    }
    void* memory = nullptr;
    // Failure is told by the return value, so the pointer is taken only on 0.
    if (posix_memalign(&memory, alignment, size) == 0) {
        m_bytes = static_cast<unsigned char*>(memory);
    }
}

// The source is left null with size 0, so its destructor frees nothing. m_bPages travels along
// because it selects the matching release call.
CSecretBytes::CSecretBytes(CSecretBytes&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_bPages(other.m_bPages) {}

CSecretBytes& CSecretBytes::operator=(CSecretBytes&& other) noexcept {
    // Without this test a self-move would wipe and free the very block it should keep.
    if (this != &other) {
        Reset();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_bPages = other.m_bPages;
    }
    return *this;
}

void CSecretBytes::Reset() {
    if (m_bytes != nullptr) {
        // Must precede the release; unlike a plain memset, explicit_bzero is not dropped as a dead
        // store.
        explicit_bzero(m_bytes, m_size);
        if (m_bPages) {
            std::free(m_bytes);
        } else {
            delete[] m_bytes;
        }
    }
    // Makes a repeated Reset, such as the destructor's after an explicit one, harmless.
    m_bytes = nullptr;
    m_size = 0;
}
