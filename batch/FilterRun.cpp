#include "batch/FilterRun.h"

#include <string.h>  // explicit_bzero
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "batch/BatchMessages.h"
#include "cipher/KeyStream.h"
#include "cipher/StreamCipher.h"
#include "cipher/StrongCipher.h"
#include "cipher/StrongFormat.h"
#include "cipher/StrongKeys.h"

namespace {

// As large as the reads cat makes: a pipe gives at most its capacity per read anyway.
constexpr std::size_t kFilterBlock = std::size_t{128} << 10;

class CClassicFilter final : public CFilterTransform {
public:
    explicit CClassicFilter(std::string_view password) : m_key(password) {}

    bool IsValid() const { return m_key.IsValid(); }

    bool Process(unsigned char* data, std::size_t size, const TFilterWrite& write) override {
        m_position = m_key.Apply(data, size, m_position);
        return write(data, size);
    }
    bool Finish(const TFilterWrite& write) override {
        static_cast<void>(write);
        return true;
    }

private:
    CKeyStream m_key;
    std::size_t m_position = 0;
};

// The block buffer, wiped before it is freed: it held plaintext.
struct SBlock {
    unsigned char* bytes = nullptr;
    ~SBlock() {
        if (bytes != nullptr) {
            explicit_bzero(bytes, kFilterBlock);
            std::free(bytes);
        }
    }
};

}  // namespace

std::unique_ptr<CFilterTransform> MakeClassicFilter(std::string_view password) {
    auto filter = std::make_unique<CClassicFilter>(password);
    if (!filter->IsValid()) {
        return nullptr;
    }
    return filter;
}

SFilterResult RunFilter(int input, int output, CFilterTransform& transform, const TStopCheck& stop,
                        std::string_view head) {
    SFilterResult result;
    SBlock block;
    void* memory = nullptr;
    if (posix_memalign(&memory, 4096, kFilterBlock) != 0) {
        result.outcome = EFilterOutcome::kNoMemory;
        return result;
    }
    block.bytes = static_cast<unsigned char*>(memory);

    bool bWriteFailed = false;
    const TFilterWrite write = [&](const unsigned char* data, std::size_t size) {
        if (!WriteAll(output, data, size, stop)) {
            result.error = errno;
            bWriteFailed = true;
            return false;
        }
        return true;
    };
    const auto failed = [&]() {
        if (bWriteFailed) {
            result.outcome =
                result.error == EINTR ? EFilterOutcome::kStopped : EFilterOutcome::kWriteFailed;
        } else {
            result.outcome = EFilterOutcome::kRefused;
        }
        return result;
    };
    while (!head.empty()) {
        const std::size_t size = std::min(head.size(), kFilterBlock);
        std::memcpy(block.bytes, head.data(), size);
        head.remove_prefix(size);
        result.bytesIn += size;
        if (!transform.Process(block.bytes, size, write)) {
            return failed();
        }
    }
    for (;;) {
        if (stop && stop()) {
            result.outcome = EFilterOutcome::kStopped;
            return result;
        }
        const ssize_t got = ::read(input, block.bytes, kFilterBlock);
        if (got < 0 && errno == EINTR) {
            continue;  // stop decides above
        }
        if (got < 0) {
            result.outcome = EFilterOutcome::kReadFailed;
            result.error = errno;
            return result;
        }
        if (got == 0) {
            break;
        }
        result.bytesIn += static_cast<std::uint64_t>(got);
        if (!transform.Process(block.bytes, static_cast<std::size_t>(got), write)) {
            return failed();
        }
    }
    if (!transform.Finish(write)) {
        return failed();
    }
    return result;
}

namespace {

// Reads up to size bytes of input (fewer only at its end), to tell its format; false with
// errno set when a read fails or stop said yes after an interruption.
bool ReadHead(int input, std::string& head, std::size_t size, const TStopCheck& stop) {
    head.assign(size, '\0');
    CFdSource source(input, stop);
    head.resize(source.Read(reinterpret_cast<unsigned char*>(head.data()), size));
    if (source.ReadFailed()) {
        errno = source.Error();
        return false;
    }
    return true;
}

constexpr const char* kStandardInput = "standard input";

SFilterEntryResult Failed(std::string text, int error = 0) {
    SFilterEntryResult result;
    result.end = EFilterEnd::kFailed;
    result.text = std::move(text);
    result.error = error;
    return result;
}

SFilterEntryResult RunStrongEntry(const SFilterEntry& entry, const std::string& head) {
    CStrongKeys keys;
    if (!keys.SetPassword(entry.password.data(), entry.password.size())) {
        return Failed("Not enough memory for the key.");
    }
    SFilterEntryResult result;
    CStrongCipher engine(keys);
    engine.SetBlockHook([&](std::size_t size) {
        result.bytesIn += size;
        return !(entry.stop && entry.stop());
    });
    CFdSource input(entry.input, entry.stop);
    CFdSink output(entry.output, entry.stop);
    const auto* headBytes = reinterpret_cast<const unsigned char*>(head.data());
    if (entry.bEncrypt ? engine.Encrypt(input, output)
                       : engine.Decrypt(input, output, headBytes, head.size())) {
        return result;
    }
    if (engine.WasStopped() || (entry.stop && entry.stop())) {
        result.end = EFilterEnd::kStopped;
        return result;
    }
    switch (engine.Result()) {
        case EStrongResult::kReadFailed:
            return Failed("Could not read standard input.", input.Error());
        case EStrongResult::kWriteFailed:
            return Failed("Could not write standard output.", output.Error());
        case EStrongResult::kNoMemory:
            return Failed("Not enough memory for the strong format.");
        default:
            return Failed(StrongRefusalText(engine.Result(), kStandardInput));
    }
}

}  // namespace

SFilterEntryResult RunFilterEntry(const SFilterEntry& entry) {
    const std::string password(entry.password);
    if (entry.bEncrypt && !entry.bStrong && ReadsTheSameBackwards(password)) {
        SFilterEntryResult refused;
        refused.end = EFilterEnd::kRefused;
        refused.text = PalindromeText();
        return refused;
    }
    std::string head;
    if (!entry.bEncrypt && !ReadHead(entry.input, head, kStrongMagicSize, entry.stop)) {
        if (entry.stop && entry.stop()) {
            SFilterEntryResult stopped;
            stopped.end = EFilterEnd::kStopped;
            return stopped;
        }
        return Failed("Could not read standard input.", errno);
    }
    const auto* headBytes = reinterpret_cast<const unsigned char*>(head.data());
    if (entry.bEncrypt ? entry.bStrong : HasStrongMagic(headBytes, head.size())) {
        return RunStrongEntry(entry, head);
    }
    const std::unique_ptr<CFilterTransform> transform = MakeClassicFilter(entry.password);
    if (!transform) {
        return Failed("Not enough memory for the key.");
    }
    const SFilterResult run = RunFilter(entry.input, entry.output, *transform, entry.stop, head);
    SFilterEntryResult result;
    result.bytesIn = run.bytesIn;
    switch (run.outcome) {
        case EFilterOutcome::kDone:
            break;
        case EFilterOutcome::kStopped:
            result.end = EFilterEnd::kStopped;
            break;
        case EFilterOutcome::kReadFailed:
            return Failed("Could not read standard input.", run.error);
        case EFilterOutcome::kWriteFailed:
            return Failed("Could not write standard output.", run.error);
        case EFilterOutcome::kRefused:
            return Failed(std::string());
        case EFilterOutcome::kNoMemory:
            return Failed("Not enough memory for the filter's block.");
    }
    return result;
}
