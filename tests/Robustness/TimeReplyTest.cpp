// Replies of a time service that must not set the game's clock: they would open days that have not come, and the
// clock would remember them across launches.

#include <thread>

#include "Game/Orvane/OrvaneProtectedTime.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Support/PlayerTest.h"
#include "Support/TimeServer.h"

namespace Tandwick {
namespace {

using namespace std::chrono_literals;

class TimeReplyTest : public TimeServer, public PlayerTest {
protected:
    // TimeServer is the first base, so its address is ready when the settings of PlayerTest are
    // made.
    TimeReplyTest() : PlayerTest({.timeUrl = m_url}) {}

    // The answer is set before the request goes out. The frames last zero seconds so that waiting
    // does not move the game's time, and the short sleep gives the reply real time to arrive.
    void Ask(int status, std::string body) {
        Answer(status, std::move(body));
        for (m_clock.SynchroniseTime(); m_clock.isSynchronising(); RunFrame(0.0f)) {
            std::this_thread::sleep_for(1ms);
        }
    }

    OrvaneProtectedTime& m_clock = ProtectedTimeHelpers::SetNewProtectedTime<OrvaneProtectedTime>();
};

TEST_F(TimeReplyTest, OnlyAPlainOkWithATimeFromTheCalendarOnSetsTheClock) {
    const DateTime fallback = m_clock.UtcNow();
    const std::string year2100 = std::to_string(DateTime(2100, 1, 1).ToUnixSeconds());
    struct Reply {
        int status;
        std::string body;
        std::string_view complaint;
    };
    // The first two replies are refused for their status, though 302 and 201 come with a readable
    // time. The last two have the right status and are refused for a time that lies too early:
    // 86400 seconds is one day after the start of 1970.
    const Reply refused[] = {
        {302, year2100, "Server request error: [302]"},
        {201, year2100, "Server request error: [201]"},
        {200, "86400", "The time service answered 1970-01-02"},
        {200, "1700000000", "The time service answered 2023-11-14"},
    };
    for (const auto& [status, body, complaint] : refused) {
        Ask(status, body);
        EXPECT_FALSE(m_clock.isProtected()) << status << " " << body;
        EXPECT_TRUE(Logged(complaint)) << complaint;
    }
    EXPECT_EQ(m_clock.UtcNow(), fallback);
    EXPECT_FALSE(OrvaneProtectedTime::HasFallbackTimeInPreferences());

    // The good reply comes last, since a protected clock would spoil the checks on the refused
    // ones.
    const DateTime christmas(2026, 12, 25, 12);
    Ask(200, std::to_string(christmas.ToUnixSeconds()));
    EXPECT_TRUE(m_clock.isProtected());
    EXPECT_EQ(m_clock.UtcNow(), christmas);
}

}  // namespace
}  // namespace Tandwick
