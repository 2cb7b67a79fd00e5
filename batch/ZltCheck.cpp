/*
 * Describes or verifies one encrypted file at a time and returns the result as text for the caller
 * to show. Both ListZlt and CZltChecker::Check open the file, peek at its first bytes and classify
 * them. ListZlt then works from the header and file size alone, while Check decrypts the whole
 * file into a sink that drops the plaintext. The checker's keys and stop check are set up once in
 * its constructor and shared by its Check calls, so the checker must outlive each of them.
 */
#include "batch/ZltCheck.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "batch/BatchMessages.h"
#include "batch/MessageText.h"
#include "cipher/FileStreams.h"
#include "cipher/StrongCipher.h"
#include "cipher/StrongFormat.h"
#include "cipher/StrongKeys.h"
#include "posix/PosixCalls.h"

namespace {

std::string Quoted(const std::string& path) {
    std::string quoted(1, '"');
    quoted += path;
    quoted += '"';
    return quoted;
}

std::string ClassicLine(const std::string& path, std::uint64_t size) {
    return FillIn(LookUpMessage(ZT_("ZltCheck", "%1: classic, %2 bytes")),
                  {Quoted(path), std::to_string(size)});
}

// Takes the bytes and keeps none: -t writes nothing.
class CDiscardSink final : public CByteSink {
public:
    bool Write(const unsigned char*, std::size_t) override { return true; }
    bool Flush() override { return true; }
};

// The plaintext size of a strong file of fileSize bytes with a header of headerSize, by its
// chunk count; false when no chunk layout gives that size (cut inside a tag, an empty last
// chunk after another, no chunk at all).
bool PlaintextSize(std::uint64_t fileSize, std::size_t headerSize, std::uint64_t& plain) {
    // At least one tag must follow the header. This also keeps body above zero, so chunks - 1
    // below cannot wrap around.
    if (fileSize < headerSize + kStrongTagSize) {
        return false;
    }
    const std::uint64_t body = fileSize - headerSize;
    // Rounds up, as the last record may be short. If a record were 100 bytes and a tag 16, a body
    // of 250 would give 3 chunks, a last one of 50 and 250 - 48 = 202 bytes of plaintext.
    const std::uint64_t chunks = (body + kStrongRecordSize - 1) / kStrongRecordSize;
    const std::uint64_t last = body - (chunks - 1) * kStrongRecordSize;
    // A last record that is only a tag holds no plaintext. That is accepted for a single chunk,
    // which is how an empty plaintext looks, but not after other chunks: with the sizes above, a
    // body of 16 passes and one of 216 is refused.
    if (last < kStrongTagSize || (chunks > 1 && last == kStrongTagSize)) {
        return false;
    }
    plain = body - chunks * kStrongTagSize;
    return true;
}

}  // namespace

SZltListing ListZlt(const std::string& path, bool bClassic) {
    SZltListing listing;
    CInputStream input;
    if (!input.Open(path)) {
        const int error = input.LastError();
        listing.text = InputNotOpenText(path);
        // A failed open that left no error code is reported as a path that is not a regular file.
        listing.reason = error != 0 ? ReasonText(error) : NotRegularFileReason();
        return listing;
    }
    const std::uint64_t size = input.SizeAtOpen();
    // Returns before any byte is looked at, so even a file with a strong header is listed as
    // classic here.
    if (bClassic) {
        listing.bOpened = true;
        listing.text = ClassicLine(path, size);
        return listing;
    }
    unsigned char head[kStrongMaxHeaderSize];
    const std::size_t got = input.Peek(head, sizeof head);
    if (input.State() != kStreamGood) {
        const int error = input.LastError();
        listing.text = NotProcessedText(path);
        listing.reason = ReasonText(error != 0 ? error : ENOMEM);
        return listing;
    }
    // Only the first kZltProbeSize bytes are classified, although more were peeked for the header.
    // Check probes with the same limit, so both judge a file by the same prefix.
    const EZltKind kind = ClassifyZlt(head, std::min(got, kZltProbeSize));
    SStrongHeader header;
    std::uint64_t plain = 0;
    if (kind == EZltKind::kClassic) {
        listing.bOpened = true;
        // The order of these tests matters: ParseStrongHeader fills in the header whose version
        // PlaintextSize needs for the header size, and plain is set only when the last test
        // passes.
        listing.text = ClassicLine(path, size);
    } else if (kind == EZltKind::kDamagedStrong ||
               ParseStrongHeader(head, got, header) != EHeaderCheck::kValid ||
               !PlaintextSize(size, StrongHeaderSize(header.version), plain)) {
        // bOpened stays false, which marks the text as a refusal, and reason stays empty because
        // no system call failed.
        listing.text = DamagedText(path);
    } else {
        listing.bOpened = true;
        listing.text = FillIn(
            LookUpMessage(ZT_("ZltCheck",
                              "%1: strong version %2, %3 operations, %4 KiB, %5 bytes, %6 bytes "
                              "of plaintext")),
            {Quoted(path), std::to_string(header.version), std::to_string(header.ops),
             std::to_string(header.memoryKiB), std::to_string(size), std::to_string(plain)});
    }
    return listing;
}

CZltChecker::CZltChecker(const std::string& password, std::function<bool()> stop)
    : m_keys(std::make_unique<CStrongKeys>()), m_stop(std::move(stop)) {
    // A constructor has no result to return, so a failure is kept in m_bPassword and told by Check
    // for each strong file.
    m_bPassword = m_keys->SetPassword(password.data(), password.size());
    // The parameter was moved from above, so the member has to be passed here.
    m_keys->SetStopCheck(m_stop);
}

// Defined here, where CStrongKeys is a complete type, because unique_ptr needs that to delete it.
CZltChecker::~CZltChecker() = default;

// The result starts as kRefused, so the refusal paths below set only the text and, where there is
// one, the reason.
SZltChecked CZltChecker::Check(const std::string& path, bool bClassic) {
    SZltChecked checked;
    CInputStream input;
    if (!input.Open(path)) {
        const int error = input.LastError();
        checked.text = InputNotOpenText(path);
        checked.reason = error != 0 ? ReasonText(error) : NotRegularFileReason();
        return checked;
    }
    const auto classic = [&] {
        checked.result = EZltCheck::kClassic;
        checked.text =
            FillIn(LookUpMessage(ZT_("ZltCheck", "%1: classic format, cannot be checked")),
                   {Quoted(path)});
        return checked;
    };
    if (bClassic) {
        return classic();
    }
    unsigned char head[kZltProbeSize];
    const std::size_t got = input.Peek(head, sizeof head);
    if (input.State() != kStreamGood) {
        const int error = input.LastError();
        checked.text = NotProcessedText(path);
        checked.reason = ReasonText(error != 0 ? error : ENOMEM);
        return checked;
    }
    switch (ClassifyZlt(head, got)) {
        case EZltKind::kClassic:
            return classic();
        case EZltKind::kDamagedStrong:
            checked.text = DamagedText(path);
            return checked;
        case EZltKind::kStrong:
            break;
    }
    // Tested only now, so that classic, damaged and unreadable files get their own answer even
    // when the password could not be set.
    if (!m_bPassword) {
        checked.text = NotProcessedText(path);
        checked.reason = ReasonText(ENOMEM);
        return checked;
    }
    CStrongCipher cipher(*m_keys);
    // The hook returns true to go on, the opposite of the stop check. An empty m_stop means never
    // stop, and it is tested first because calling an empty std::function throws.
    cipher.SetBlockHook([this](std::size_t) { return !m_stop || !m_stop(); });
    CDiscardSink sink;
    if (cipher.Decrypt(input, sink)) {
        checked.result = EZltCheck::kOk;
        checked.text = FillIn(LookUpMessage(ZT_("ZltCheck", "%1: OK")), {Quoted(path)});
        return checked;
    }
    switch (cipher.Result()) {
        case EStrongResult::kStopped:
            // A stop leaves text and reason empty, so the caller must look at the result before
            // showing a line.
            checked.result = EZltCheck::kStopped;
            break;
        case EStrongResult::kWrongPassword:
        case EStrongResult::kDamaged:
        case EStrongResult::kNotStrong:
            checked.text = StrongRefusalText(cipher.Result(), path);
            break;
        case EStrongResult::kReadFailed:
            checked.text = NotProcessedText(path);
            checked.reason = ReasonText(input.LastError());
            break;
        // The sink accepts every write, so it causes no write failure itself. These results share
        // the out of memory reason and stay refusals.
        case EStrongResult::kWriteFailed:
        case EStrongResult::kNoMemory:
        case EStrongResult::kNotRun:
        case EStrongResult::kDone:
            checked.text = NotProcessedText(path);
            checked.reason = ReasonText(ENOMEM);
            break;
    }
    return checked;
}
