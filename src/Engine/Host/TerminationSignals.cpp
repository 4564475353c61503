#include "Engine/Host/TerminationSignals.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace Tandwick {
namespace {

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A handler can reach nothing else; a lock-free atomic is safe to touch from one.
std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free);
std::array<struct sigaction, kSignals.size()> g_previous{};

void OnSignal(int signal) {
    if (g_received.exchange(signal) != 0) {
        // The shell's convention for a process that a signal ended.
        _exit(128 + signal);
    }
}

}  // namespace

TerminationSignals::TerminationSignals() {
    // SDL would turn SIGINT and SIGTERM into a quit event of its own, and leave the others to end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    g_received = 0;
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
