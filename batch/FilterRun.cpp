/*
 * Encrypts or decrypts one stream between two descriptors, through either the classic or the
 * strong engine. The entry function at the end refuses an unusable password, opens both streams
 * and, when decrypting, reads the first bytes to tell the format. A pipe cannot give those bytes
 * twice, so they travel on as head to the engine that is chosen. Both engines get a block hook
 * that counts the input and asks the stop check between blocks. Stops, stream errors and refused
 * formats come back in the result struct, and nothing is shown to the user from here.
 */
#include "batch/FilterRun.h"

#include <utility>

#include "batch/BatchMessages.h"
#include "batch/MessageText.h"
#include "cipher/FileStreams.h"
#include "cipher/StreamCipher.h"
#include "cipher/StrongCipher.h"
#include "cipher/StrongFormat.h"
#include "cipher/StrongKeys.h"

namespace {

// The filter's texts, in the user's language where a front end has set the lookup.
std::string Text(const char* english) {
    return LookUpMessage(english);
}

std::string StandardInput() {
    return Text(ZT_("FilterRun", "standard input"));
}

std::string ReadFailedText() {
    return Text(ZT_("FilterRun", "Could not read standard input."));
}

std::string WriteFailedText() {
    return Text(ZT_("FilterRun", "Could not write standard output."));
}

std::string NoKeyMemoryText() {
    return Text(ZT_("FilterRun", "Not enough memory for the key."));
}

// An error of 0 means that the system has no reason to add to the text.
SFilterEntryResult Failed(std::string text, int error = 0) {
    SFilterEntryResult result;
    result.end = EFilterEnd::kFailed;
    result.text = std::move(text);
    result.error = error;
    return result;
}

SFilterEntryResult Stopped(std::uint64_t bytesIn = 0) {
    SFilterEntryResult result;
    result.end = EFilterEnd::kStopped;
    result.bytesIn = bytesIn;
    return result;
}

// The stop check may be empty, and calling an empty std::function would throw, so it is tested
// first.
bool Stopping(const SFilterEntry& entry) {
    return entry.stop && entry.stop();
}

// What the engine's failure tells, read and write errors first: a stop shows as one of those.
SFilterEntryResult FailedRun(const SFilterEntry& entry, const CInputStream& input,
                             const COutputStream& output, std::uint64_t bytesIn) {
    if (Stopping(entry)) {
        return Stopped(bytesIn);
    }
    if (input.ReadFailed()) {
        return Failed(ReadFailedText(), input.LastError());
    }
    if ((output.State() & kStreamBad) != 0) {
        return Failed(WriteFailedText(), output.LastError());
    }
    return Failed(std::string());
}

SFilterEntryResult RunStrongEntry(const SFilterEntry& entry, const std::string& head,
                                  CInputStream& input, COutputStream& output) {
    CStrongKeys keys;
    if (!keys.SetPassword(entry.password.data(), entry.password.size())) {
        return Failed(NoKeyMemoryText());
    }
    keys.SetStopCheck(entry.stop);  // the key's derivation, too, ends at a stop
    std::uint64_t bytesIn = 0;
    CStrongCipher engine(keys);
    engine.SetBlockHook([&](std::size_t size) {
        bytesIn += size;
        return !Stopping(entry);
    });
    const auto* headBytes = reinterpret_cast<const unsigned char*>(head.data());
    // Encryption has no head to pass on. Decryption must hand it over, because the input now
    // stands just past those bytes.
    if (entry.bEncrypt ? engine.Encrypt(input, output)
                       : engine.Decrypt(input, output, headBytes, head.size())) {
        SFilterEntryResult done;
        done.bytesIn = bytesIn;
        return done;
    }
    // Asked before the engine's result is looked at: a stop that cut a read or write short would
    // otherwise be told as a stream error.
    if (Stopping(entry)) {
        return Stopped(bytesIn);
    }
    switch (engine.Result()) {
        // The engine's own word for a stop counts even if the check does not say yes any more.
        case EStrongResult::kStopped:
            return Stopped(bytesIn);
        case EStrongResult::kReadFailed:
        case EStrongResult::kWriteFailed:
            return FailedRun(entry, input, output, bytesIn);
        case EStrongResult::kNoMemory:
            return Failed(Text(ZT_("FilterRun", "Not enough memory for the strong format.")));
        // What is left is a refusal of the stream itself, worded as for a file, with "standard
        // input" where the path would stand.
        default:
            return Failed(StrongRefusalText(engine.Result(), StandardInput()));
    }
}

SFilterEntryResult RunClassicEntry(const SFilterEntry& entry, const std::string& head,
                                   CInputStream& input, COutputStream& output) {
    CStreamCipher engine;
    if (!engine.SetPassword(entry.password)) {
        return Failed(NoKeyMemoryText());
    }
    std::uint64_t bytesIn = head.size();
    engine.SetBlockHook([&](std::size_t size) {
        bytesIn += size;
        return !Stopping(entry);
    });
    // The bytes read to tell the format are the stream's first: key positions count from them.
    CHeadSource whole(reinterpret_cast<const unsigned char*>(head.data()), head.size(), input);
    if (engine.Transform(whole, output)) {
        SFilterEntryResult done;
        // The head was taken before the input was reopened, so its size is added to what the
        // stream has read since. When encrypting, the head is empty and adds nothing.
        done.bytesIn = input.BytesRead() + head.size();
        return done;
    }
    if (engine.WasStopped()) {
        return Stopped(bytesIn);
    }
    return FailedRun(entry, input, output, bytesIn);
}

}  // namespace

SFilterEntryResult RunFilterEntry(const SFilterEntry& entry) {
    const std::string password(entry.password);
    // Only classic encryption is refused, for a password such as "abccba"; strong encryption and
    // both kinds of decryption go on. This comes before the streams are opened, so no byte has
    // been read or written by then.
    if (entry.bEncrypt && !entry.bStrong && ReadsTheSameBackwards(password)) {
        SFilterEntryResult refused;
        refused.end = EFilterEnd::kRefused;
        refused.text = PalindromeText();
        return refused;
    }
    CInputStream input;
    COutputStream output;
    if (!input.OpenOn(entry.input, entry.stop) || !output.OpenOn(entry.output, entry.stop)) {
        return Failed(StreamsText());
    }
    std::string head;
    if (!entry.bEncrypt && !entry.bClassic) {
        // The first bytes (fewer only at the end of the input), to tell the format.
        head.assign(kZltProbeSize, '\0');
        // Cut to what was really read, so that the padding zeros of a short input are never taken
        // for data.
        head.resize(input.Read(reinterpret_cast<unsigned char*>(head.data()), head.size()));
        if (input.ReadFailed()) {
            return Stopping(entry) ? Stopped() : Failed(ReadFailedText(), input.LastError());
        }
        // A short head is the whole input: the engine still reads the end once more.
        input.Close();
        static_cast<void>(input.OpenOn(entry.input, entry.stop));
    }
    const auto* headBytes = reinterpret_cast<const unsigned char*>(head.data());
    // Encryption and forced classic decryption have no probed bytes, so nothing is classified;
    // kClassic also keeps them clear of the damaged-stream refusal below.
    const EZltKind kind =
        entry.bEncrypt || entry.bClassic ? EZltKind::kClassic : ClassifyZlt(headBytes, head.size());
    if (kind == EZltKind::kDamagedStrong) {
        return Failed(DamagedText(StandardInput()));
    }
    // bStrong counts only when encrypting. A strong stream decrypted with bStrong off still goes
    // to the strong engine, while bClassic sends the same stream to the classic one.
    if (entry.bEncrypt ? entry.bStrong : kind == EZltKind::kStrong) {
        return RunStrongEntry(entry, head, input, output);
    }
    return RunClassicEntry(entry, head, input, output);
}
