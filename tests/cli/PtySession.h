#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

// A program started on a fresh pseudo-terminal, as if typed at a terminal: it is the session
// leader, the terminal is its controlling terminal and its standard input, output and error.
// The test reads what it writes there and types into it; Ctrl+C is the byte 0x03.
class CPtySession {
public:
    CPtySession() = default;
    ~CPtySession();  // kills the program if it still runs
    CPtySession(const CPtySession&) = delete;
    CPtySession& operator=(const CPtySession&) = delete;

    // Starts argv[0], looked up on PATH, on an 80-column terminal.
    [[nodiscard]] bool Start(const std::vector<std::string>& argv);
    // Reads until text appears after what the previous wait found; false on timeout or when the
    // program closed the terminal first.
    [[nodiscard]] bool WaitFor(std::string_view text, int timeoutMs = 60000);
    // Reads whatever comes within waitMs.
    void Drain(int waitMs);
    void Type(std::string_view bytes);
    // Sends the program a signal from outside the terminal.
    void Signal(int signalNumber);
    // Reads to the end and waits for the program: its status as a shell gives it (the exit
    // status, or 128 + the signal that ended it), or -1 when it had to be killed after timeoutMs.
    int Finish(int timeoutMs = 60000);
    // The signal that ended the program, 0 when it exited.
    int TermSignal() const { return m_termSignal; }

    // Everything the program wrote to the terminal so far (with the terminal's own echo).
    const std::string& Output() const { return m_output; }
    // Whether the terminal echoes what is typed, as the program left it.
    bool EchoOn() const;

private:
    bool ReadSome(int timeoutMs);

    int m_master = -1;
    pid_t m_child = -1;
    std::string m_output;
    std::size_t m_searchFrom = 0;
    bool m_bClosed = false;
    int m_termSignal = 0;
};
