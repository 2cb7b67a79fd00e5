#include "batch/OutputName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "batch/BatchMessages.h"
#include "batch/BatchRun.h"
#include "posix/PosixCalls.h"

namespace {

// A regular file that the user may not write is kept, as a plain open for writing would have
// refused it.
SVerdict Checked(const std::string& output, const SPlace& place, SVerdict verdict) {
    verdict.verdict = EVerdict::kReplace;
    if (!verdict.bLink && ::faccessat(place.Dir(), place.Name(), W_OK, AT_EACCESS) != 0) {
        verdict.verdict = EVerdict::kRefuse;
        verdict.refusal = {OutputNotOpenText(output), ReasonText(errno)};
    }
    return verdict;
}

}  // namespace

SVerdict JudgeOutput(const std::string& output, const SPlace& place, const SFileId& source,
                     const std::optional<SFileId>& consented, bool askOverwrite) {
    SVerdict verdict;
    struct stat named {};
    if (::fstatat(place.Dir(), place.Name(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return verdict;  // free; any other trouble shows when the output is made
    }
    const bool bLink = S_ISLNK(named.st_mode);
    struct stat target = named;
    // Only a link needs a second look, at what it names; a dangling one is replaced as a name.
    const bool bResolves = !bLink || ::fstatat(place.Dir(), place.Name(), &target, 0) == 0;
    verdict.bLink = bLink;
    if (bResolves && FileIdOf(target) == source) {
        verdict.verdict = EVerdict::kRefuse;
        verdict.refusal = {OutputNotOpenText(output), SameFileReason()};
        return verdict;
    }
    if (bResolves && !S_ISREG(target.st_mode)) {
        verdict.verdict = EVerdict::kRefuse;
        verdict.refusal = {OutputNotOpenText(output),
                           S_ISDIR(target.st_mode) ? ReasonText(EISDIR) : NotRegularFileReason()};
        return verdict;
    }
    verdict.identity = FileIdOf(named);
    verdict.bLink = bLink;
    // A new file in a link's place gets no bit the file it led to lacked.
    verdict.mode = bResolves ? (target.st_mode & 07777) : 07777;
    if (consented && *consented == verdict.identity) {
        return Checked(output, place, verdict);
    }
    // Ask off replaces an output file without a word; a link is another matter (the user may
    // mean its target, and replacing it redirects the output), so it is always asked about.
    if (askOverwrite || bLink) {
        verdict.verdict = EVerdict::kAsk;
        return verdict;
    }
    return Checked(output, place, verdict);
}

SVerdict AfterYes(const std::string& output, const SPlace& place, const SVerdict& asked) {
    return Checked(output, place, asked);
}

ELinkOutcome LinkOutput(SRunEntry& entry, bool askOverwrite, CBatchHost* asker) {
    CLinkableFile& file = entry.file;
    // First as the look left it: the file agreed to is replaced only while it is still there,
    // a free name taken only while it is free. Anything else there now is judged again.
    ELinkResult result = entry.consented ? file.Replace(*entry.consented) : file.LinkNew();
    // Bounded: something that keeps changing under the name fails the entry.
    for (int round = 0; round < 8 && result == ELinkResult::kExists; ++round) {
        const SVerdict verdict = JudgeOutput(entry.output, entry.outputPlace, entry.source.identity,
                                             entry.consented, askOverwrite);
        switch (verdict.verdict) {
            case EVerdict::kFree:
                result = file.LinkNew();
                break;
            case EVerdict::kReplace:
                entry.consented = verdict.identity;
                // A file that came to the name after the output was made: the output gets
                // no bit that file lacks before it takes its place.
                // (Only bits are taken away: the umask the file was made under still holds.)
                entry.mode &= verdict.mode;
                if (!file.NarrowMode(verdict.mode)) {
                    entry.told.push_back(
                        {NotProcessedText(entry.input), ReasonText(file.LastError())});
                    return ELinkOutcome::kFailed;
                }
                result = file.Replace(verdict.identity);  // fsynced before it replaces
                break;
            case EVerdict::kAsk:
                if (asker == nullptr) {
                    return ELinkOutcome::kAsk;
                }
                if (!asker->ConfirmOverwrite(entry.output)) {
                    return ELinkOutcome::kKept;
                }
                entry.consented = verdict.identity;
                break;  // judged again: what is there now may not be what was agreed to
            case EVerdict::kRefuse:
                entry.told.push_back(verdict.refusal);
                return ELinkOutcome::kKept;
        }
    }
    if (result == ELinkResult::kLinked) {
        return ELinkOutcome::kLinked;
    }
    const int error = result == ELinkResult::kExists ? EEXIST : file.LastError();
    entry.told.push_back({NotProcessedText(entry.input), ReasonText(error)});
    return ELinkOutcome::kFailed;
}
