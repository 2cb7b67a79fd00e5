#include "cipher/StrongCipher.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cipher/ChunkPool.h"
#include "cipher/FileStreams.h"
#include "cipher/StrongKeys.h"

namespace {

// Chunks per batch: one batch is read or written while the others are worked on. A batch less
// the chunk it holds back is one of the engines' blocks, read and written in one call; and
// small, so that the batches in flight stay in cache.
constexpr std::size_t kBatchChunks =
    std::max<std::size_t>(17, kStreamBufferSize / kStrongChunkSize + 1);
// Batches worked on or waiting to be written at once.
constexpr std::size_t kSlots = 3;
// Before each batch's sealed bytes: room for the header, and the bytes stay 16-byte aligned.
constexpr std::size_t kHeadroom = 96;
static_assert(kHeadroom >= kStrongMaxHeaderSize && kHeadroom % 16 == 0);
// Batches with fewer chunks are worked on by the caller alone: waking threads costs more.
constexpr std::size_t kPoolMinChunks = 4;

unsigned char* AllocatePages(std::size_t size) {
    void* memory = nullptr;
    if (posix_memalign(&memory, 4096, size) != 0) {
        return nullptr;
    }
    return static_cast<unsigned char*>(memory);
}

}  // namespace

// One batch of consecutive chunks.
struct CStrongCipher::SSlot {
    unsigned char* plain = nullptr;        // kBatchChunks chunks of plaintext
    unsigned char* sealed = nullptr;       // kBatchChunks records: chunk and tag
    unsigned char* sealedBlock = nullptr;  // sealed, with room for the header before it
    std::size_t count = 0;                 // chunks in this batch
    std::size_t lastSize = 0;              // size of the batch's last chunk (plaintext or record)
    std::uint64_t first = 0;               // index in the file of the batch's first chunk
    bool bLast = false;                    // the batch's last chunk is the file's last
    std::size_t inputBytes = 0;            // input bytes the batch stands for (for the block hook)
    bool bBusy = false;                    // started and not yet waited for
    std::size_t plainUsed = 0;             // bytes of plain that may hold plaintext
    std::vector<unsigned char> opened;     // Decrypt: 1 for each chunk that opened
    CChunkPool::CBatch batch;

    ~SSlot() {
        if (plain != nullptr) {
            sodium_memzero(plain, plainUsed);
        }
        std::free(plain);
        std::free(sealedBlock);
    }
};

CStrongCipher::CStrongCipher(CStrongKeys& keys)
    : m_keys(keys), m_nThreads(CChunkPool::DefaultThreads()) {}

CStrongCipher::~CStrongCipher() {
    // The workers end before the slots they might still touch.
    m_pool.reset();
}

bool CStrongCipher::SetStreams(CInputStream* input, COutputStream* output) {
    if (input == nullptr || output == nullptr || !input->IsOpen() || !output->IsOpen()) {
        return false;
    }
    m_input = input;
    m_output = output;
    return true;
}

bool CStrongCipher::Encrypt() {
    if (!HasOpenStreams()) {
        return Fail(EStrongResult::kNotRun);
    }
    return Encrypt(*m_input, *m_output);
}

bool CStrongCipher::Decrypt() {
    if (!HasOpenStreams()) {
        return Fail(EStrongResult::kNotRun);
    }
    return Decrypt(*m_input, *m_output);
}

bool CStrongCipher::HasOpenStreams() const {
    return m_input != nullptr && m_output != nullptr && m_input->IsOpen() && m_output->IsOpen();
}

bool CStrongCipher::Fail(EStrongResult result) {
    m_result = result;
    return false;
}

bool CStrongCipher::Prepare() {
    if (!StrongCryptoReady()) {
        return Fail(EStrongResult::kNoMemory);
    }
    if (!m_slots) {
        auto slots = std::make_unique<SSlot[]>(kSlots);
        for (std::size_t i = 0; i < kSlots; ++i) {
            slots[i].plain = AllocatePages(kBatchChunks * kStrongChunkSize);
            slots[i].sealedBlock = AllocatePages(kHeadroom + kBatchChunks * kStrongRecordSize);
            slots[i].sealed = slots[i].sealedBlock + kHeadroom;
            if (slots[i].plain == nullptr || slots[i].sealedBlock == nullptr) {
                return Fail(EStrongResult::kNoMemory);
            }
            slots[i].opened.resize(kBatchChunks);
        }
        m_slots = std::move(slots);
    }
    return true;
}

bool CStrongCipher::Encrypt(CByteSource& input, CByteSink& output) {
    if (!Prepare()) {
        return false;
    }
    SStrongHeader header;
    const unsigned char* key = m_keys.EncryptionKey(header);
    if (key == nullptr) {
        return KeyFailed();
    }
    if (!m_keys.NoncePrefix(header.noncePrefix)) {
        return Fail(EStrongResult::kNoMemory);
    }
    return Seal(key, header, input, output);
}

bool CStrongCipher::EncryptWith(const SStrongHeader& header, CByteSource& input,
                                CByteSink& output) {
    if (!Prepare()) {
        return false;
    }
    const unsigned char* key = m_keys.KeyFor(header);
    if (key == nullptr) {
        return KeyFailed();
    }
    return Seal(key, header, input, output);
}

bool CStrongCipher::Decrypt(CByteSource& input, CByteSink& output, const unsigned char* head,
                            std::size_t headSize) {
    if (headSize > 0) {
        CHeadSource whole(head, headSize, input);
        return Decrypt(whole, output);
    }
    if (!Prepare()) {
        return false;
    }
    unsigned char bytes[kStrongMaxHeaderSize];
    const std::size_t got = input.Read(bytes, sizeof bytes);
    if (input.ReadFailed()) {
        return Fail(EStrongResult::kReadFailed);
    }
    SStrongHeader header;
    switch (ParseStrongHeader(bytes, got, header)) {
        case EHeaderCheck::kNotStrong: {
            // A damaged magic is a damaged strong file, never one for the classic format.
            const bool bDamaged =
                ClassifyZlt(bytes, std::min(got, kZltProbeSize)) == EZltKind::kDamagedStrong;
            return Fail(bDamaged ? EStrongResult::kDamaged : EStrongResult::kNotStrong);
        }
        case EHeaderCheck::kDamaged:
            return Fail(EStrongResult::kDamaged);
        case EHeaderCheck::kValid:
            break;
    }
    const unsigned char* key = m_keys.KeyFor(header);
    if (key == nullptr) {
        return KeyFailed();
    }
    // A version 2 header is shorter: the bytes read after it are the first chunk's.
    const std::size_t headerSize = StrongHeaderSize(header.version);
    CHeadSource rest(bytes + headerSize, got - headerSize, input);
    return Open(key, header, bytes, rest, output);
}

bool CStrongCipher::KeyFailed() {
    return Fail(m_keys.WasStopped() ? EStrongResult::kStopped : EStrongResult::kNoMemory);
}

bool CStrongCipher::Report(std::size_t bytes) {
    if (bytes > 0 && m_blockHook && !m_blockHook(bytes)) {
        return Fail(EStrongResult::kStopped);
    }
    return true;
}

// Works on every chunk of slot: on the pool when there are enough, else right here.
void CStrongCipher::Start(SSlot& slot, bool bSeal) {
    SSlot* const s = &slot;
    const unsigned char* const key = m_key;
    const unsigned char* const ad = m_header;
    const std::size_t adSize = m_headerSize;
    const unsigned char* const prefix = m_fields.noncePrefix;
    auto job = [s, key, ad, adSize, prefix, bSeal](std::size_t j) {
        const bool bLast = s->bLast && j + 1 == s->count;
        unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
        StrongChunkNonce(prefix, s->first + j, bLast, nonce);
        unsigned char* const plain = s->plain + j * kStrongChunkSize;
        unsigned char* const sealed = s->sealed + j * kStrongRecordSize;
        if (bSeal) {
            const std::size_t size = j + 1 == s->count ? s->lastSize : kStrongChunkSize;
            crypto_aead_xchacha20poly1305_ietf_encrypt(sealed, nullptr, plain, size, ad, adSize,
                                                       nullptr, nonce, key);
        } else {
            const std::size_t size = j + 1 == s->count ? s->lastSize : kStrongRecordSize;
            s->opened[j] = size >= kStrongTagSize &&
                           crypto_aead_xchacha20poly1305_ietf_decrypt(
                               plain, nullptr, nullptr, sealed, size, ad, adSize, nonce, key) == 0;
        }
    };
    slot.bBusy = true;
    if (slot.count >= kPoolMinChunks && m_nThreads > 0) {
        if (!m_pool) {
            m_pool = std::make_unique<CChunkPool>(m_nThreads);
        }
        m_pool->Start(slot.batch, slot.count, job);
        return;
    }
    for (std::size_t j = 0; j < slot.count; ++j) {
        job(j);
    }
    slot.bBusy = false;
}

void CStrongCipher::Wait(SSlot& slot) {
    if (slot.bBusy) {
        m_pool->Wait(slot.batch);
        slot.bBusy = false;
    }
}

bool CStrongCipher::FinishSeal(SSlot& slot, CByteSink& output) {
    Wait(slot);
    std::size_t size = (slot.count - 1) * kStrongRecordSize + slot.lastSize + kStrongTagSize;
    unsigned char* bytes = slot.sealed;
    // The header goes out with the first batch, in one write.
    if (slot.first == 0) {
        bytes -= m_headerSize;
        std::memcpy(bytes, m_header, m_headerSize);
        size += m_headerSize;
    }
    if (!output.Write(bytes, size)) {
        return Fail(EStrongResult::kWriteFailed);
    }
    return Report(slot.inputBytes);
}

// Chunks that did not open are refused, and an empty last chunk after another (a second
// encoding of the same plaintext). In a version 2 file only the first chunk tells a wrong
// password: when it opens neither as a middle chunk nor as the last, the key is not this file's
// key. In version 3 the header check told that already: every refusal here is damage.
bool CStrongCipher::FinishOpen(SSlot& slot, CByteSink& output) {
    Wait(slot);
    for (std::size_t j = 0; j < slot.count; ++j) {
        const std::size_t size = j + 1 == slot.count ? slot.lastSize : kStrongRecordSize;
        const bool bFileLast = slot.bLast && j + 1 == slot.count;
        if (bFileLast && slot.first + j != 0 && size == kStrongTagSize) {
            return Fail(EStrongResult::kDamaged);
        }
        if (slot.opened[j]) {
            continue;
        }
        if (m_fields.version != kStrongVersion2 || slot.first + j != 0 || size < kStrongTagSize) {
            return Fail(EStrongResult::kDamaged);
        }
        unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
        StrongChunkNonce(m_fields.noncePrefix, 0, !bFileLast, nonce);
        const bool bOpensOtherwise = crypto_aead_xchacha20poly1305_ietf_decrypt(
                                         slot.plain, nullptr, nullptr, slot.sealed, size, m_header,
                                         m_headerSize, nonce, m_key) == 0;
        sodium_memzero(slot.plain, kStrongChunkSize);
        return Fail(bOpensOtherwise ? EStrongResult::kDamaged : EStrongResult::kWrongPassword);
    }
    const std::size_t size = (slot.count - 1) * kStrongChunkSize + slot.lastSize - kStrongTagSize;
    if (!output.Write(slot.plain, size)) {
        return Fail(EStrongResult::kWriteFailed);
    }
    return Report(slot.inputBytes);
}

bool CStrongCipher::Seal(const unsigned char* key, const SStrongHeader& header, CByteSource& input,
                         CByteSink& output) {
    m_key = key;
    m_fields = header;
    BuildStrongHeader(header, m_header);
    m_headerSize = StrongHeaderSize(header.version);
    if (header.version != kStrongVersion2) {
        StrongHeaderCheck(m_header, key + kStrongKeySize, m_header + kStrongHeaderSize);
    }
    m_result = EStrongResult::kDone;
    const bool bDone = Pipeline(true, input, output);
    WipePlaintext();
    return bDone;
}

// headerBytes: the header as read, its version's size. A version 3 check that does not verify
// is a wrong password (or damage to the header, which no reader can tell from one).
bool CStrongCipher::Open(const unsigned char* key, const SStrongHeader& header,
                         const unsigned char* headerBytes, CByteSource& input, CByteSink& output) {
    m_key = key;
    m_fields = header;
    m_headerSize = StrongHeaderSize(header.version);
    std::memcpy(m_header, headerBytes, m_headerSize);
    if (header.version != kStrongVersion2) {
        unsigned char check[kStrongCheckSize];
        StrongHeaderCheck(m_header, key + kStrongKeySize, check);
        if (crypto_verify_32(check, m_header + kStrongHeaderSize) != 0) {
            return Fail(EStrongResult::kWrongPassword);
        }
    }
    m_result = EStrongResult::kDone;
    const bool bDone = Pipeline(false, input, output);
    WipePlaintext();
    return bDone;
}

// The slots' plaintext goes before the buffers serve another file: only what this one used.
void CStrongCipher::WipePlaintext() {
    for (std::size_t i = 0; i < kSlots; ++i) {
        sodium_memzero(m_slots[i].plain, m_slots[i].plainUsed);
        m_slots[i].plainUsed = 0;
    }
}

// Reads the input in batches of chunks (plaintext) or records (chunk and tag) and works on up to
// kSlots of them at once while the oldest is written. The last full unit of a batch that filled
// up waits for the next read, which tells whether it is the file's last.
bool CStrongCipher::Pipeline(bool bSeal, CByteSource& input, CByteSink& output) {
    const std::size_t unit = bSeal ? kStrongChunkSize : kStrongRecordSize;
    const std::size_t batchBytes = kBatchChunks * unit;
    const auto buffer = [bSeal](SSlot& slot) { return bSeal ? slot.plain : slot.sealed; };
    const auto finish = [&](SSlot& slot) {
        return bSeal ? FinishSeal(slot, output) : FinishOpen(slot, output);
    };
    std::size_t started = 0;   // batches started
    std::size_t finished = 0;  // of those, batches written
    const auto drain = [&] {
        for (; finished < started; ++finished) {
            Wait(m_slots[finished % kSlots]);
        }
    };
    std::size_t carried = 0;
    std::uint64_t index = 0;
    for (;;) {
        SSlot& current = m_slots[started % kSlots];
        const std::size_t wanted = batchBytes - carried;
        const std::size_t got = input.Read(buffer(current) + carried, wanted);
        if (input.ReadFailed()) {
            drain();
            return Fail(EStrongResult::kReadFailed);
        }
        const std::size_t total = carried + got;
        // Sealing reads plaintext into the batch; opening writes at most as much as it read.
        current.plainUsed =
            std::max(current.plainUsed, std::min(total, kBatchChunks * kStrongChunkSize));
        const bool bEnd = got < wanted;
        const std::size_t header = index == 0 && !bSeal ? m_headerSize : 0;
        if (bEnd && total == 0 && !bSeal) {
            drain();
            return Fail(EStrongResult::kDamaged);  // the header and no chunk at all
        }
        if (bEnd) {
            // An empty file is one empty chunk.
            current.count = total == 0 ? 1 : (total + unit - 1) / unit;
            current.lastSize = total - (current.count - 1) * unit;
            current.inputBytes = total + header;
        } else {
            current.count = kBatchChunks - 1;
            current.lastSize = unit;
            current.inputBytes = total - unit + header;
        }
        current.bLast = bEnd;
        current.first = index;
        index += current.count;
        Start(current, bSeal);
        ++started;
        if (bEnd) {
            for (; finished < started; ++finished) {
                if (!finish(m_slots[finished % kSlots])) {
                    ++finished;
                    drain();
                    return false;
                }
            }
            return output.Flush() || Fail(EStrongResult::kWriteFailed);
        }
        // Every slot busy: the oldest is written to make room for the next.
        if (started - finished == kSlots) {
            if (!finish(m_slots[finished++ % kSlots])) {
                drain();
                return false;
            }
        }
        SSlot& next = m_slots[started % kSlots];
        std::memcpy(buffer(next), buffer(current) + current.count * unit, unit);
        carried = unit;
    }
}
