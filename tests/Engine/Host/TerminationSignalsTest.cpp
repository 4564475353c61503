#include "Engine/Host/TerminationSignals.h"

#include <gtest/gtest.h>

#include <csignal>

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
            std::raise(SIGTERM);
            std::_Exit(EXIT_SUCCESS);
        };
        EXPECT_EXIT(receiveTwo(), testing::ExitedWithCode(128 + SIGTERM), "") << strsignal(signal);
    }
}

}  // namespace
}  // namespace Tandwick
