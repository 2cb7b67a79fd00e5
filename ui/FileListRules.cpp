#include "FileListRules.h"

#include <QCoreApplication>
#include <QString>
#include <unordered_map>

#include "FileTitle.h"
#include "Translations.h"
#include "cipher/TargetName.h"

namespace {

// Everything before the path's last '/' ("/" for a file in the root); empty without a '/'.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

EDirection DirectionOf(const std::string& path) {
    return StripSuffix(path).size() != path.size() ? EDirection::kDecrypt : EDirection::kEncrypt;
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
    return decrypts ? ERunWork::kDecrypting : ERunWork::kEncrypting;
}

std::vector<std::string> DistinguishingFolders(const std::vector<std::string>& paths) {
    std::vector<std::string> titles;
    titles.reserve(paths.size());
    std::unordered_map<std::string, std::size_t> titleCount;
    for (const std::string& path : paths) {
        titles.push_back(FileTitleOf(path));
        ++titleCount[titles.back()];
    }
    std::vector<std::string> folders(paths.size());
    // Only the names that clash are looked at again, so a long list of distinct names costs
    // one pass.
    std::unordered_map<std::string, std::size_t> folderNameCount;  // title '/' folder name
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (titleCount[titles[i]] > 1) {
            folders[i] = FileTitleOf(FolderOf(paths[i]));
            ++folderNameCount[titles[i] + '/' + folders[i]];
        }
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (titleCount[titles[i]] > 1 &&
            (folders[i].empty() || folderNameCount[titles[i] + '/' + folders[i]] > 1)) {
            folders[i] = FolderOf(paths[i]);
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
    return static_cast<int>(left) - 1;
}

std::string RunSummaryText(std::size_t encrypted, std::size_t decrypted) {
    const auto n = [](std::size_t count) { return static_cast<long long>(count); };
    QString text;
    if (encrypted != 0 && decrypted != 0) {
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
