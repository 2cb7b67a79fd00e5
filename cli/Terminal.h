#pragma once

#include <string>
#include <string_view>

#include "cli/LineInput.h"
#include "posix/UniqueFd.h"

class CSecret;

// The user's terminal: the controlling terminal (/dev/tty), else standard input when it is one.
// Prompts go to it and answers come from it; a password is read with echo off, and the
// terminal's settings are restored before ReadSecret returns, however it ends.
class CTerminal {
public:
    CTerminal() = default;
    ~CTerminal();
    CTerminal(const CTerminal&) = delete;
    CTerminal& operator=(const CTerminal&) = delete;

    // False when there is no terminal to talk to. bStdinToo: standard input will do when it is
    // a terminal and /dev/tty cannot be opened (not when it carries the data).
    [[nodiscard]] bool Open(bool bStdinToo = true);
    bool IsOpen() const { return m_readFd >= 0; }

    void Write(std::string_view text) const;
    // Shows prompt and reads one line without echo; the line feed is echoed afterwards.
    ELineResult ReadSecret(std::string_view prompt, CSecret& line) const;
    // The same, reading from fd (a terminal itself) while the prompt goes to this terminal, or
    // to fd when this one is not open.
    ELineResult ReadSecretFrom(int fd, std::string_view prompt, CSecret& line) const;
    // Shows prompt and reads one line as typed.
    ELineResult ReadAnswer(std::string_view prompt, CSecret& line) const;

private:
    CUniqueFd m_tty;  // our own /dev/tty, when it could be opened
    int m_readFd = -1;
    int m_writeFd = -1;
};
