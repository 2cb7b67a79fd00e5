/*
 * Streams one descriptor into another through a transform, reusing a single 128 KiB block.
 * RunFilter first replays the bytes already read, then reads until the input ends and lets the
 * transform finish. The transform writes through a callback that notes a failed write's errno in
 * the result. The classic transform carries its key position from block to block, so blocks must
 * reach it in input order.
 */
#include "cli/Filter.h"

#include <string.h>  // explicit_bzero
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cipher/KeyStream.h"
#include "posix/ByteStream.h"

namespace {

// As large as the reads cat makes: a pipe gives at most its capacity per read anyway.
constexpr std::size_t kFilterBlock = std::size_t{128} << 10;

class CClassicFilter final : public CFilterTransform {
public:
    explicit CClassicFilter(std::string_view password) : m_key(password) {}

    bool IsValid() const { return m_key.IsValid(); }

    bool Process(unsigned char* data, std::size_t size, const TFilterWrite& write) override {
        // The position goes on into the next call; starting again at 0 would make the output
        // depend on how the reads happened to split the stream.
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
            // The whole block, not just the last read's size: an earlier, longer read may have
            // left bytes further on.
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

SFilterResult RunFilter(int input, int output, CFilterTransform& transform,
                        const std::function<bool()>& stop, std::string_view head) {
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
    // Tells apart the two causes of a false from Process or Finish: with bWriteFailed set the
    // callback failed, and EINTR there means a stop; otherwise the transform itself refused.
    const auto failed = [&]() {
        if (bWriteFailed) {
            result.outcome =
                result.error == EINTR ? EFilterOutcome::kStopped : EFilterOutcome::kWriteFailed;
        } else {
            result.outcome = EFilterOutcome::kRefused;
        }
        return result;
    };
    // Copied because Process may change its bytes in place, and in pieces because head may exceed
    // the block: 300 KiB goes through as 128, 128 and 44.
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
        if (stop()) {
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
    // Reached only at the end of the input: after a stop or a read error the transform is not
    // asked to finish.
    if (!transform.Finish(write)) {
        return failed();
    }
    return result;
}
