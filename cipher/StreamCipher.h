#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "cipher/SecretMemory.h"

class CByteSink;
class CByteSource;
class CInputStream;
class COutputStream;

// True when password reads the same backwards, byte for byte: its key is all zeros, so the
// cipher would write the plaintext unchanged.
bool ReadsTheSameBackwards(const std::string& password);

// The password stream cipher: each byte of the input is XORed with one byte of a key as long
// as the password, repeated over the file. Its own inverse. The engine borrows its streams and
// owns a copy of the password, which is wiped before it is released.
class CStreamCipher {
public:
    explicit CStreamCipher(CInputStream* input = nullptr, COutputStream* output = nullptr);
    ~CStreamCipher();
    CStreamCipher(const CStreamCipher&) = delete;
    CStreamCipher& operator=(const CStreamCipher&) = delete;

    // Keeps a copy of all of text's bytes, NUL bytes included. Empty: false, and a password
    // held before stays. A C string is refused at compile time: it would end at its first NUL.
    [[nodiscard]] bool SetPassword(std::string_view text);
    bool SetPassword(const char* text) = delete;
    // Attaches both streams. Either missing or not open: false, the earlier streams stay.
    [[nodiscard]] bool SetStreams(CInputStream* input, COutputStream* output);
    // Transforms the input from its current position to its end into the output and flushes
    // it. False when it could not run (no streams, no password) or did not complete (a read
    // error, a refused write, a failed flush). Never closes or repositions a stream.
    [[nodiscard]] bool Transform();
    // The same from any source to any sink (the filter's standard input and output).
    [[nodiscard]] bool Transform(CByteSource& input, CByteSink& output);

    // Called by Transform after each block it has written, with the block's length in bytes:
    // the run's progress and its chance to stop. Returning false stops the transform there
    // (Transform gives false and WasStopped true). Empty: no calls.
    using TBlockHook = std::function<bool(std::size_t bytes)>;
    void SetBlockHook(TBlockHook hook) { m_blockHook = std::move(hook); }
    // True when the last Transform was stopped by the block hook.
    bool WasStopped() const { return m_bStopped; }

private:
    CInputStream* m_input;
    COutputStream* m_output;
    CSecretBytes m_password;  // owned copy, never empty when present
    CSecretBytes m_block;     // the transform's working block, kept for the engine's life
    TBlockHook m_blockHook;
    bool m_bStopped = false;
};
