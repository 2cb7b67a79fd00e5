#include "cipher/StreamCipher.h"

#include <string.h>  // explicit_bzero

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "cipher/FileStreams.h"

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

// The key is laid out repeatedly over a run of whole key lengths of at least this many bytes,
// so that a block is combined with it in long straight runs the compiler vectorizes.
constexpr std::size_t kKeyRun = 4096;

// Key bytes laid out as K[j mod L] for j = 0 .. run + L - 1; wiped before it is released.
class CKeyStream {
public:
    CKeyStream(const char* password, std::size_t length) : m_length(length) {
        m_run = length * ((kKeyRun + length - 1) / length);
        m_size = m_run + length;
        m_bytes = new (std::nothrow) unsigned char[m_size];
        if (m_bytes == nullptr) {
            return;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(password);
        for (std::size_t i = 0; i < length; ++i) {
            m_bytes[i] = static_cast<unsigned char>(p[length - 1 - i] ^ p[i]);
        }
        // The rest repeats the first L bytes; copying in doubling steps keeps a call cheap.
        for (std::size_t filled = length; filled < m_size; filled *= 2) {
            std::memcpy(m_bytes + filled, m_bytes, std::min(filled, m_size - filled));
        }
    }
    ~CKeyStream() {
        if (m_bytes != nullptr) {
            explicit_bzero(m_bytes, m_size);
            delete[] m_bytes;
        }
    }
    CKeyStream(const CKeyStream&) = delete;
    CKeyStream& operator=(const CKeyStream&) = delete;

    bool IsValid() const { return m_bytes != nullptr; }

    // Combines size bytes of data with the key from key position position (< L), and returns
    // the key position of the byte after them.
    std::size_t Apply(unsigned char* data, std::size_t size, std::size_t position) const {
        while (size > 0) {
            const std::size_t run = size < m_run ? size : m_run;
            XorRun(data, m_bytes + position, run);
            data += run;
            size -= run;
            position = (position + run) % m_length;
        }
        return position;
    }

private:
    ZELTRANE_WIDE_VECTORS static void XorRun(unsigned char* __restrict data,
                                             const unsigned char* __restrict key,
                                             std::size_t size) {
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

    std::size_t m_length;
    std::size_t m_run = 0;
    std::size_t m_size = 0;
    unsigned char* m_bytes = nullptr;
};

void ReleasePassword(char*& password, std::size_t& length) {
    if (password != nullptr) {
        explicit_bzero(password, length);
        delete[] password;
    }
    password = nullptr;
    length = 0;
}

}  // namespace

bool ReadsTheSameBackwards(const std::string& password) {
    const std::size_t size = password.size();
    for (std::size_t i = 0; i < size / 2; ++i) {
        if (password[i] != password[size - 1 - i]) {
            return false;
        }
    }
    return true;
}

CStreamCipher::CStreamCipher(CInputStream* input, COutputStream* output)
    : m_input(input),
      m_output(output),
      m_password(nullptr),
      m_passwordLength(0),
      m_block(nullptr) {}

CStreamCipher::~CStreamCipher() {
    ReleasePassword(m_password, m_passwordLength);
    std::free(m_block);
}

bool CStreamCipher::SetPassword(const char* text) {
    if (text == nullptr || text[0] == '\0') {
        return false;
    }
    const std::size_t length = std::strlen(text);
    // Bounded so that the key stream's size cannot overflow.
    if (length > SIZE_MAX / 4) {
        return false;
    }
    char* copy = new (std::nothrow) char[length];
    if (copy == nullptr) {
        return false;  // the password held before stays
    }
    std::memcpy(copy, text, length);
    ReleasePassword(m_password, m_passwordLength);
    m_password = copy;
    m_passwordLength = length;
    return true;
}

bool CStreamCipher::SetStreams(CInputStream* input, COutputStream* output) {
    if (input == nullptr || output == nullptr || !input->IsOpen() || !output->IsOpen()) {
        return false;
    }
    m_input = input;
    m_output = output;
    return true;
}

bool CStreamCipher::Transform() {
    m_bStopped = false;
    if (m_input == nullptr || m_output == nullptr || !m_input->IsOpen() || !m_output->IsOpen() ||
        m_password == nullptr) {
        return false;
    }
    bool bRead = false;
    {
        const CKeyStream key(m_password, m_passwordLength);
        if (!key.IsValid()) {
            return false;  // never run with a missing key
        }
        // The block serves every call of the run; without memory for it a small one does.
        unsigned char fallback[512];
        if (m_block == nullptr) {
            void* memory = nullptr;
            if (posix_memalign(&memory, 4096, kStreamBufferSize) == 0) {
                m_block = static_cast<unsigned char*>(memory);
            }
        }
        unsigned char* const block = m_block != nullptr ? m_block : fallback;
        const std::size_t blockSize = m_block != nullptr ? kStreamBufferSize : sizeof fallback;
        std::size_t position = 0;  // every call starts at key position 0
        for (;;) {
            const std::size_t got = m_input->Read(block, blockSize);
            if (got > 0) {
                position = key.Apply(block, got, position);
                // After a refused write nothing more is read.
                if (!m_output->Write(block, got) || m_output->State() != kStreamGood) {
                    return false;
                }
                if (m_blockHook && !m_blockHook(got)) {
                    m_bStopped = true;
                    return false;
                }
            }
            if (m_input->State() != kStreamGood) {
                break;
            }
        }
        bRead = (m_input->State() & kStreamBad) == 0;
    }  // the key is wiped and released here
    if (!bRead) {
        return false;
    }
    m_output->Flush();
    return m_output->State() == kStreamGood;
}
