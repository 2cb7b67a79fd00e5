#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "cipher/StrongFormat.h"

class CByteSink;
class CByteSource;
class CChunkPool;
class CInputStream;
class COutputStream;
class CStrongKeys;

// How the last Encrypt or Decrypt ended.
enum class EStrongResult {
    kDone,
    kNotRun,         // no streams attached
    kNotStrong,      // Decrypt: the input does not start with the magic (a classic file)
    kWrongPassword,  // Decrypt: the run's password does not open the file (version 3: the
                     // header check does not verify; version 2: the first chunk opens neither
                     // as a middle chunk nor as the last)
    kDamaged,        // Decrypt: any other refusal (header, a chunk, a missing or empty last
                     // chunk, bytes after it, a file cut short, a damaged magic)
    kReadFailed,     // the input gave a read error
    kWriteFailed,    // the output refused bytes
    kNoMemory,       // no memory for the buffers or the key derivation
    kStopped,        // the block hook or the keys' stop check asked to stop
};

// The strong format's engine: encrypts a plain input into a strong file and decrypts one,
// chunk by chunk, large files on several threads. It borrows its streams and the run's keys;
// the output gets bytes only as the input is read, and a false result means the output is to
// be discarded (for Decrypt: not every chunk opened, so none of it may be used).
class CStrongCipher {
public:
    explicit CStrongCipher(CStrongKeys& keys);
    ~CStrongCipher();
    CStrongCipher(const CStrongCipher&) = delete;
    CStrongCipher& operator=(const CStrongCipher&) = delete;

    // Attaches both streams. Either missing or not open: false, the earlier streams stay.
    [[nodiscard]] bool SetStreams(CInputStream* input, COutputStream* output);
    // The attached input from its current position, encrypted with the run's key and a fresh
    // nonce prefix, into the attached output, which is flushed. See Result() on false.
    [[nodiscard]] bool Encrypt();
    // The attached input, a strong file from its current position, decrypted into the output.
    [[nodiscard]] bool Decrypt();

    // The same over any source and sink.
    [[nodiscard]] bool Encrypt(CByteSource& input, CByteSink& output);
    // head: the first headSize bytes of the file, already read by the caller (to look for the
    // magic); the rest comes from input.
    [[nodiscard]] bool Decrypt(CByteSource& input, CByteSink& output,
                               const unsigned char* head = nullptr, std::size_t headSize = 0);
    // Encrypts with the given limits, salt and nonce prefix (for known answers: a prefix must
    // never serve two files under one key).
    [[nodiscard]] bool EncryptWith(const SStrongHeader& header, CByteSource& input,
                                   CByteSink& output);

    EStrongResult Result() const { return m_result; }
    bool WasStopped() const { return m_result == EStrongResult::kStopped; }

    // Called after each batch of chunks written, with the input bytes it stood for; false stops
    // the transform there (Result kStopped). Empty: no calls.
    using TBlockHook = std::function<bool(std::size_t bytes)>;
    void SetBlockHook(TBlockHook hook) { m_blockHook = std::move(hook); }
    // How many worker threads large files use (0: none, all on the caller's thread). Before the
    // first transform only.
    void SetThreads(unsigned threads) { m_nThreads = threads; }

private:
    struct SSlot;

    bool Prepare();
    bool KeyFailed();
    bool Seal(const unsigned char* key, const SStrongHeader& header, CByteSource& input,
              CByteSink& output);
    bool Open(const unsigned char* key, const SStrongHeader& header,
              const unsigned char* headerBytes, CByteSource& input, CByteSink& output);
    void WipePlaintext();
    bool Pipeline(bool bSeal, CByteSource& input, CByteSink& output);
    void Start(SSlot& slot, bool bSeal);
    void Wait(SSlot& slot);
    bool FinishSeal(SSlot& slot, CByteSink& output);
    bool FinishOpen(SSlot& slot, CByteSink& output);
    bool Report(std::size_t bytes);
    bool HasOpenStreams() const;
    bool Fail(EStrongResult result);

    CStrongKeys& m_keys;
    CInputStream* m_input = nullptr;
    COutputStream* m_output = nullptr;
    EStrongResult m_result = EStrongResult::kNotRun;
    TBlockHook m_blockHook;
    unsigned m_nThreads;
    std::unique_ptr<CChunkPool> m_pool;
    std::unique_ptr<SSlot[]> m_slots;  // batches: read or written while the others are worked on
    unsigned char m_header[kStrongMaxHeaderSize] = {};  // the chunks' additional data
    std::size_t m_headerSize = 0;                       // its size: the version's header
    const unsigned char* m_key = nullptr;               // the chunk key
    SStrongHeader m_fields;
};
