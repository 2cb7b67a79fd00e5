#pragma once

// Owns one file descriptor: closes it when destroyed, moves but never copies, so that every exit
// of a step releases what the step opened. Close() says what the release said (a deferred write
// error can show there only); the descriptor is gone afterwards in every case.
class CUniqueFd {
public:
    CUniqueFd() = default;
    explicit CUniqueFd(int fd) : m_fd(fd) {}
    ~CUniqueFd() { Reset(); }
    CUniqueFd(CUniqueFd&& other) noexcept : m_fd(other.Release()) {}
    CUniqueFd& operator=(CUniqueFd&& other) noexcept;
    CUniqueFd(const CUniqueFd&) = delete;
    CUniqueFd& operator=(const CUniqueFd&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Gives the descriptor up without closing it; the object holds none afterwards.
    [[nodiscard]] int Release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes the descriptor held, if any, without looking at the result, and holds fd instead.
    void Reset(int fd = -1);
    // Closes the descriptor held; false with errno set when the release reported an error
    // (EBADF when none was held). Never retried: Linux releases the descriptor even then.
    [[nodiscard]] bool Close();

private:
    int m_fd = -1;
};
