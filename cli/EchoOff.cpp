#include "cli/EchoOff.h"

#include "posix/PosixCalls.h"

CEchoOff::CEchoOff(int fd) : m_fd(fd) {
    if (::tcgetattr(fd, &m_saved) != 0) {
        return;
    }
    struct termios quiet = m_saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
    // TCSAFLUSH: what was typed before the prompt, with echo on, is not taken as the password.
    m_bChanged = ::tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
}

CEchoOff::~CEchoOff() {
    if (m_bChanged) {
        static_cast<void>(RetryOnInterrupt([&] { return ::tcsetattr(m_fd, TCSANOW, &m_saved); }));
    }
}
