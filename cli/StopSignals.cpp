#include "cli/StopSignals.h"

#include <poll.h>
#include <string.h>  // explicit_bzero
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> g_stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler must not take a lock");

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Room for a handler's frame with the processor's whole saved state (AVX-512 included).
alignas(64) unsigned char g_signalStack[64 * 1024];

extern "C" void OnStopSignal(int signalNumber) {
    int none = 0;
    g_stopSignal.compare_exchange_strong(none, signalNumber);
}

}  // namespace

void InstallStopHandlers(bool bRestart) {
    stack_t stack{};
    stack.ss_sp = g_signalStack;
    stack.ss_size = sizeof g_signalStack;
    const bool bOwnStack = ::sigaltstack(&stack, nullptr) == 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = (bRestart ? SA_RESTART : 0) | (bOwnStack ? SA_ONSTACK : 0);
    for (const int signalNumber : kStopSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void WipeSignalStack() {
    explicit_bzero(g_signalStack, sizeof g_signalStack);
}

void DieByStopSignal() {
    const int signalNumber = StopSignal();
    if (signalNumber == 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);  // not reached: each stop signal's default ends the process
}

int StopSignal() {
    return g_stopSignal.load();
}

sigset_t StopSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : kStopSignals) {
        sigaddset(&set, signalNumber);
    }
    return set;
}

bool WaitReadable(int fd) {
    // The signals are blocked from the check to the wait, and ppoll lets them in atomically:
    // one that comes in between cannot be missed, and a restarted wait cannot swallow it.
    const sigset_t stops = StopSignalSet();
    sigset_t before;
    if (::sigprocmask(SIG_BLOCK, &stops, &before) != 0) {
        return false;
    }
    sigset_t during = before;
    for (const int signalNumber : kStopSignals) {
        sigdelset(&during, signalNumber);
    }
    bool bReadable = false;
    while (StopSignal() == 0) {
        struct pollfd poller {
            fd, POLLIN, 0
        };
        const int ready = ::ppoll(&poller, 1, nullptr, &during);
        if (ready > 0) {
            bReadable = true;
            break;
        }
        if (ready < 0 && errno != EINTR) {
            break;
        }
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return bReadable && StopSignal() == 0;
}
