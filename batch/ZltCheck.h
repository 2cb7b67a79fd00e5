#pragma once

#include <functional>
#include <memory>
#include <string>

class CStrongKeys;

// Telling what a .zlt file is without writing anything: zeltrane-cli's -l (the format and sizes,
// no password) and -t (every chunk of a strong file authenticated with the password).

// What -l says of one file.
struct SZltListing {
    bool bOpened = false;  // false: text is the refusal (not opened, damaged)
    std::string text;      // the line, or the refusal's message
    std::string reason;    // the system's reason for a refusal, empty when there is none
};

// The -l line of path: its format (classic, strong version 2 or 3), a strong file's limits, the
// file's size and a strong file's plaintext size (which the chunk count gives exactly). With
// bClassic every file is classic, as --classic reads it.
SZltListing ListZlt(const std::string& path, bool bClassic);

// How -t ended for one file.
enum class EZltCheck {
    kOk,
    kClassic,  // a classic file: nothing in it can be checked
    kRefused,  // not opened, read failed, wrong password, damaged, no memory
    kStopped,  // the stop check said yes
};

struct SZltChecked {
    EZltCheck result = EZltCheck::kRefused;
    std::string text;    // the line: "<input>": OK, the classic line or the refusal's message
    std::string reason;  // the system's reason for a refusal, empty when there is none
};

// -t over the files of one run: one password, its keys kept for the run (a derivation per salt).
class CZltChecker {
public:
    // stop is asked between chunk batches and while a key is derived.
    CZltChecker(const std::string& password, std::function<bool()> stop);
    ~CZltChecker();
    CZltChecker(const CZltChecker&) = delete;
    CZltChecker& operator=(const CZltChecker&) = delete;

    // Opens path and, for a strong file, authenticates every chunk; writes nothing.
    SZltChecked Check(const std::string& path, bool bClassic);

private:
    std::unique_ptr<CStrongKeys> m_keys;
    std::function<bool()> m_stop;
    bool m_bPassword = false;
};
