#include "cipher/StreamCipher.h"

#include <string.h>  // explicit_bzero

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "cipher/FileStreams.h"
#include "cipher/KeyStream.h"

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
    : m_input(input), m_output(output) {}

// The block held the last block's bytes, and of an all-zero block the key itself: both owned
// blocks are wiped as they go.
CStreamCipher::~CStreamCipher() = default;

bool CStreamCipher::SetPassword(std::string_view text) {
    const std::size_t length = text.size();
    if (length == 0) {
        return false;
    }
    // Bounded so that the key stream's size cannot overflow.
    if (length > SIZE_MAX / 4) {
        return false;
    }
    CSecretBytes copy(length);
    if (!copy) {
        return false;  // the password held before stays
    }
    std::memcpy(copy.Get(), text.data(), length);
    m_password = std::move(copy);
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
    if (m_input == nullptr || m_output == nullptr || !m_input->IsOpen() || !m_output->IsOpen()) {
        return false;
    }
    return Transform(*m_input, *m_output);
}

bool CStreamCipher::Transform(CByteSource& input, CByteSink& output) {
    m_bStopped = false;
    if (!m_password) {
        return false;
    }
    bool bRead = false;
    {
        const CKeyStream key(
            std::string_view(reinterpret_cast<const char*>(m_password.Get()), m_password.Size()));
        if (!key.IsValid()) {
            return false;  // never run with a missing key
        }
        // The block serves every call of the run; without memory for it a small one does.
        unsigned char fallback[512];
        struct SWipeOnExit {
            unsigned char* bytes;
            ~SWipeOnExit() { explicit_bzero(bytes, sizeof fallback); }
        } const wipeFallback{fallback};
        if (!m_block) {
            m_block = CSecretBytes(kStreamBufferSize, 4096);
        }
        unsigned char* const block = m_block ? m_block.Get() : fallback;
        const std::size_t blockSize = m_block ? kStreamBufferSize : sizeof fallback;
        std::size_t position = 0;  // every call starts at key position 0
        for (;;) {
            const std::size_t got = input.Read(block, blockSize);
            if (got > 0) {
                position = key.Apply(block, got, position);
                // After a refused write nothing more is read.
                if (!output.Write(block, got)) {
                    return false;
                }
                if (m_blockHook && !m_blockHook(got)) {
                    m_bStopped = true;
                    return false;
                }
            }
            if (got < blockSize) {
                break;  // the end of the input, or a read error
            }
        }
        bRead = !input.ReadFailed();
    }  // the key is wiped and released here
    return bRead && output.Flush();
}
