/*
 * Works out what a file list shows and says from plain paths and counts. The direction of a path
 * comes from its suffix alone, and WorkOf folds those answers into one for a whole run.
 * DistinguishingFolders groups paths by title, splits their folders with FolderNames and rejoins
 * ever longer endings with LastFolders until each clashing entry is settled. The functions keep no
 * state between calls, so their order does not matter.
 */
#include "FileListRules.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "FileTitle.h"
#include "Translations.h"
#include "cipher/TargetName.h"
#include "posix/PosixCalls.h"

namespace {

// The names of the folders in folder, from the outermost.
std::vector<std::string_view> FolderNames(const std::string& folder) {
    // The views point into folder's own characters, so the caller must keep that string alive and
    // unchanged while it uses them.
    std::vector<std::string_view> names;
    std::size_t at = 0;
    while (at < folder.size()) {
        std::size_t end = folder.find('/', at);
        if (end == std::string::npos) {
            end = folder.size();
        }
        // Empty parts are skipped, so a leading, doubled or trailing '/' adds no name: "/a//b/"
        // gives "a" and "b".
        if (end > at) {
            names.emplace_back(folder.data() + at, end - at);
        }
        at = end + 1;
    }
    return names;
}

// The last count of names (all of them where there are fewer), joined by '/'.
std::string LastFolders(const std::vector<std::string_view>& names, std::size_t count) {
    std::string tail;
    // The min keeps the unsigned subtraction from wrapping when count is larger than the list.
    // With three names and a count of 2, i starts at 1.
    for (std::size_t i = names.size() - std::min(count, names.size()); i < names.size(); ++i) {
        if (!tail.empty()) {
            tail += '/';
        }
        tail += names[i];
    }
    return tail;
}

}  // namespace

EDirection DirectionOf(const std::string& path) {
    return HasCipherSuffix(path) ? EDirection::kDecrypt : EDirection::kEncrypt;
}

ERunWork WorkOf(const std::vector<std::string>& paths) {
    bool encrypts = false;
    bool decrypts = false;
    for (const std::string& path : paths) {
        (DirectionOf(path) == EDirection::kDecrypt ? decrypts : encrypts) = true;
    }
    if (encrypts && decrypts) {
        return ERunWork::kBoth;
    }
    // An empty list sets neither flag and so counts as encrypting.
    return decrypts ? ERunWork::kDecrypting : ERunWork::kEncrypting;
}

std::vector<std::string> DistinguishingFolders(const std::vector<std::string>& paths) {
    // Holds indexes into paths, so the results land in list order whatever order the map is walked
    // in.
    std::unordered_map<std::string, std::vector<std::size_t>> byTitle;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        byTitle[FileTitleOf(paths[i])].push_back(i);
    }
    std::vector<std::string> folders(paths.size());
    // Only the names that clash are looked at again, so a long list of distinct names costs
    // one pass.
    for (const auto& [title, group] : byTitle) {
        if (group.size() < 2) {
            continue;
        }
        std::vector<std::vector<std::string_view>> parts(group.size());
        // Sized once and never grown: moving a short string can move its characters too, which
        // would leave the views in parts dangling.
        std::vector<std::string> folderOf(group.size());  // what parts' views point into
        std::vector<std::string> whole(group.size());
        std::size_t deepest = 0;
        for (std::size_t g = 0; g < group.size(); ++g) {
            // A bare name has no folder to tell it by.
            const std::string& path = paths[group[g]];
            folderOf[g] = path.find('/') == std::string::npos ? std::string() : FolderOf(path);
            parts[g] = FolderNames(folderOf[g]);
            // FolderNames drops the leading '/', so it is put back here; otherwise "/a/b" and
            // "a/b" would read the same.
            if (folderOf[g].starts_with('/')) {
                whole[g] = '/';
            }
            whole[g] += LastFolders(parts[g], parts[g].size());
            deepest = std::max(deepest, parts[g].size());
        }
        // Marks entries whose text is settled, so a deeper round cannot replace a shorter answer.
        std::vector<bool> told(group.size(), false);
        for (std::size_t depth = 1; depth <= deepest; ++depth) {
            std::vector<std::string> tails(group.size());
            // Counts settled entries as well, so a tail is unique only against the whole group.
            // For folders /x/Beta/2024, /y/Alpha/2024 and /z/2023, depth 1 settles "2023"; depth 2
            // settles "Beta/2024" and "Alpha/2024".
            std::unordered_map<std::string, std::size_t> tailCount;
            for (std::size_t g = 0; g < group.size(); ++g) {
                tails[g] = LastFolders(parts[g], depth);
                ++tailCount[tails[g]];
            }
            for (std::size_t g = 0; g < group.size(); ++g) {
                if (told[g]) {
                    continue;
                }
                // Its own folders all shown: the whole folder, from the root where it has one.
                if (depth >= parts[g].size()) {
                    // Tested before uniqueness, so an entry with one folder shows "/tmp" rather
                    // than "tmp".
                    told[g] = true;
                    folders[group[g]] = whole[g];
                } else if (tailCount[tails[g]] == 1) {
                    told[g] = true;
                    folders[group[g]] = tails[g];
                }
            }
        }
        // Matters only when no entry in the group has a named folder: deepest is then 0 and the
        // loop above never runs.
        for (std::size_t g = 0; g < group.size(); ++g) {
            if (!told[g]) {
                folders[group[g]] = whole[g];
            }
        }
    }
    return folders;
}

int SelectionAfterRemoval(std::size_t count, const std::vector<std::size_t>& ascending) {
    const std::size_t left = count - ascending.size();
    // The entry after the last removed one moves up by the number removed before it.
    const std::size_t following = ascending.back() + 1 - ascending.size();
    if (following < left) {
        return static_cast<int>(following);
    }
    // Cast before subtracting, so that an emptied list gives -1 and not a wrapped unsigned value.
    return static_cast<int>(left) - 1;
}

std::string RunSummaryText(std::size_t encrypted, std::size_t decrypted) {
    const auto n = [](std::size_t count) { return static_cast<long long>(count); };
    QString text;
    if (encrypted != 0 && decrypted != 0) {
        // Each count picks its own plural form, and the pattern around them is translated too, so
        // a language can change the separator or the order.
        text = QCoreApplication::translate("RunSummary", "%1, %2")
                   .arg(CountedText("RunSummary",
                                    QT_TRANSLATE_N_NOOP("RunSummary", "%n files encrypted"),
                                    "%n file encrypted", n(encrypted)),
                        CountedText("RunSummary", QT_TRANSLATE_N_NOOP("RunSummary", "%n decrypted"),
                                    "%n decrypted", n(decrypted)));
    } else if (encrypted != 0) {
        text = CountedText("RunSummary", QT_TRANSLATE_N_NOOP("RunSummary", "%n files encrypted"),
                           "%n file encrypted", n(encrypted));
    } else if (decrypted != 0) {
        text = CountedText("RunSummary", QT_TRANSLATE_N_NOOP("RunSummary", "%n files decrypted"),
                           "%n file decrypted", n(decrypted));
    }
    return text.toStdString();
}
