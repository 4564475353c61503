#include "Engine/Host/TerminationSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Tandwick {
namespace {

/// Each case runs in a child process of its own, which the second signal ends.
TEST(TerminationSignalsDeathTest, TheFirstSignalAsksToEndAndTheSecondEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        const auto receiveTwo = [signal] {
            const TerminationSignals signals;
            std::raise(signal);
            if (TerminationSignals::Received() != signal) {
                std::_Exit(EXIT_FAILURE);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            std::raise(SIGTERM);
            std::_Exit(EXIT_SUCCESS);
        };
        EXPECT_EXIT(receiveTwo(), testing::ExitedWithCode(128 + SIGTERM), "") << strsignal(signal);
    }
}

/// A terminal that closes signals its process group and the shell passes the hang-up on to its jobs, and `timeout`
/// signals both the command and its group: one request that arrives twice at once.
TEST(TerminationSignalsDeathTest, TheSameRequestArrivingTwiceAtOnceIsOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto receiveTwiceAtOnce = [] {
        const TerminationSignals signals;
        std::raise(SIGHUP);
        std::raise(SIGHUP);
        std::_Exit(TerminationSignals::Received() == SIGHUP ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(receiveTwiceAtOnce(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace Tandwick
