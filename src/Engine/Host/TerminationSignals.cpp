#include "Engine/Host/TerminationSignals.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace Tandwick {
namespace {

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A closing terminal signals its process group and the shell passes the hang-up on to its jobs, and `timeout` signals
// both its command and the command's group: a request can arrive twice within a moment. A repeat that soon is the same
// request, and only a later one means "now".
constexpr long long kRepeatNanoseconds = 250'000'000;

// A handler can reach nothing else; lock-free atomics are safe to touch from one.
std::atomic<int> g_received{0};
std::atomic<long long> g_receivedAt{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long long>::is_always_lock_free);
std::array<struct sigaction, kSignals.size()> g_previous{};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a signal handler
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void OnSignal(int signal) {
    const long long now = MonotonicNanoseconds();
    int expected = 0;
    if (g_received.compare_exchange_strong(expected, signal)) {
        g_receivedAt = now;
        return;
    }
    if (now - g_receivedAt >= kRepeatNanoseconds) {
        // The shell's convention for a process that a signal ended.
        _exit(128 + signal);
    }
}

}  // namespace

TerminationSignals::TerminationSignals() {
    // SDL would turn SIGINT and SIGTERM into a quit event of its own, and leave the others to end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    g_received = 0;
    g_receivedAt = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &g_previous[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &g_previous[i], nullptr);
    }
}

int TerminationSignals::Received() {
    return g_received;
}

}  // namespace Tandwick
