#pragma once

#include <termios.h>

// Turns a terminal's echo off for as long as the object lives, and back to what it was when it
// goes, however the scope is left. Does nothing for a descriptor that is not a terminal.
class CEchoOff {
public:
    explicit CEchoOff(int fd);
    ~CEchoOff();
    CEchoOff(const CEchoOff&) = delete;
    CEchoOff& operator=(const CEchoOff&) = delete;

private:
    int m_fd;
    struct termios m_saved {};
    bool m_bChanged = false;
};
