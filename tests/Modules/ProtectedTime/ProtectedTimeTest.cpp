/*
 * Checks how the game keeps a time that the device clock cannot shift. The fixture installs a
 * ServerProtectedTime, and its tests steer the time service through ServiceConditions and count
 * OnProtectedTimeChanged events. A second fixture puts a TimeServer behind the same kind of clock
 * to try out raw answers.
 */
#include <thread>

#include "Modules/ProtectedTime/DebugClocks.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Modules/ProtectedTime/ProtectedTimeUiHelper.h"
#include "Modules/ProtectedTime/ServerProtectedTime.h"
#include "Platform/ServiceConditions.h"
#include "Support/GameTest.h"
#include "Support/TimeServer.h"

namespace Tandwick {
namespace {

using namespace std::chrono_literals;

class ProtectedTimeTest : public GameTest {
protected:
    using GameTest::GameTest;

    void Synchronise() {
        m_clock.SynchroniseTime();
        // The limit of 200 seconds leaves room for ten slow tries, which take about 101.
        ASSERT_TRUE(RunUntil([&] { return !m_clock.isRequesting(); }, 200.0f));
    }

    ServerProtectedTime& m_clock = ProtectedTimeHelpers::SetNewProtectedTime<ServerProtectedTime>();
    const std::vector<OnProtectedTimeChanged>& m_changes = Collect<OnProtectedTimeChanged>();
    ServiceConditions& m_conditions = ServiceConditions::Get();
};

TEST_F(ProtectedTimeTest, OnceSynchronisedItIgnoresTheDeviceClock) {
    m_conditions.SetDeviceClockLead(5h);
    EXPECT_THROW(m_clock.ThrowIfUnprotected(), UnprotectedTimeException);
    EXPECT_FALSE(m_clock.IsTimeSkipDetected());

    m_clock.SynchroniseTime();
    // A request is already under way; the single change counted below shows that this second call
    // starts no other.
    Synchronise();
    EXPECT_EQ(m_changes.size(), 1u);
    EXPECT_NEAR(m_clock.TimeSkip().TotalHours(), 5.0, 0.001);

    const DateTime trusted = m_clock.UtcNow();
    SetDate(DateTime::UtcNow() - 59s);
    EXPECT_TRUE(m_clock.IsReliable());
    // The shifts add up to 61 seconds, which costs the clock its reliability but does not move its
    // time.
    SetDate(DateTime::UtcNow() - 2s);
    EXPECT_FALSE(m_clock.IsReliable());
    EXPECT_EQ(m_clock.UtcNow(), trusted);

    Synchronise();
    Clocks().Advance(3600.0);
    EXPECT_TRUE(m_clock.IsReliable());
    Clocks().Advance(0.01);
    EXPECT_FALSE(m_clock.IsReliable());
}

TEST_F(ProtectedTimeTest, ASlowReplyIsRetriedTenTimesAndAFailureNever) {
    // The failure is set for one request, so a retry would have succeeded and protected the clock.
    m_conditions.Fail(PlatformService::Time, 503, 1);
    Synchronise();
    EXPECT_TRUE(Logged("Server request error: [503]"));
    EXPECT_FALSE(m_clock.isProtected());

    m_conditions.SetDelay(PlatformService::Time, 10.1f);
    Synchronise();
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 101.0, 0.5);
    EXPECT_FALSE(m_clock.isProtected());

    m_conditions.SetDelay(PlatformService::Time, 9.9f);
    Synchronise();
    EXPECT_TRUE(m_clock.isProtected());
    // Failed attempts announce a change too: three synchronisations, three events.
    EXPECT_EQ(m_changes.size(), 3u);
}

TEST_F(ProtectedTimeTest, WorkWaitsFiveSecondsForAProtectedClock) {
    std::vector<bool> answers;
    const auto perform = [&] {
        return ProtectedTimeUiHelper::PerformWithProtectedTimeRoutine([&](bool ok, auto&) { answers.push_back(ok); });
    };
    m_conditions.SetDelay(PlatformService::Time, 7.0f);

    Finish(perform());
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.0, 0.1);
    // The first wait gave up at 5 seconds but its request ran on, so this one has its answer at 7
    // and not at 12.
    Finish(perform());
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 7.0, 0.1);
    EXPECT_TRUE(perform().IsDone());

    EXPECT_THAT(answers, testing::ElementsAre(false, true, true));
}

TEST_F(ProtectedTimeTest, TheTravellerGoesOnFromWhereItStopped) {
    const Ref<ProtectedTime> replaced = m_clock;
    TimeTravelerTime& traveller = ProtectedTimeHelpers::SetNewProtectedTime<TimeTravelerTime>();
    // Installing the traveller destroys the old clock, so m_clock must not be used from here on.
    EXPECT_FALSE(replaced);
    traveller.SetCurrentTime(DateTime(2030, 1, 1));

    for (int leg = 0; leg < 3; ++leg) {
        Clocks().Advance(10.0);
        traveller.Toggle();
    }
    // It runs, stands still and runs again for 10 seconds each, which makes 20.
    EXPECT_EQ(traveller.UtcNow(), DateTime(2030, 1, 1, 0, 0, 20));

    traveller.SynchroniseTime();
    EXPECT_TRUE(m_changes.empty());
    RunFrame();
    EXPECT_EQ(m_changes.size(), 1u);
}

class HttpTimeTest : public TimeServer, public ProtectedTimeTest {
protected:
    // TimeServer has to stay the first base: bases are built in order, and m_url must exist before
    // it is passed on here.
    HttpTimeTest() : ProtectedTimeTest({.timeUrl = m_url}) {}

    void Ask(int status, std::string body) {
        Answer(status, std::move(body));
        // Frames of zero length keep game time still, while the sleep gives the server real time
        // to answer.
        for (m_clock.SynchroniseTime(); m_clock.isRequesting(); RunFrame(0.0f)) {
            std::this_thread::sleep_for(1ms);
        }
    }
};

TEST_F(HttpTimeTest, TrustsOnlyAPositiveTimeThatADateCanHoldInAPlainOk) {
    Ask(500, "86400");
    EXPECT_TRUE(Logged("Server request error: [500]"));
    for (const int status : {201, 204, 302}) {
        Ask(status, "86400");
        ASSERT_FALSE(m_clock.isProtected()) << status;
    }
    EXPECT_TRUE(Logged("Server request error: [302]: The server answered with status 302"));
    // The last two are whole and positive, yet too large to be accepted.
    for (const char* body : {"", "0", "-5", "noon", "86400.5", "253402300799", "9223372036854775807"}) {
        Ask(200, body);
        ASSERT_FALSE(m_clock.isProtected()) << body;
    }

    Ask(200, "86400\n");

    EXPECT_TRUE(m_clock.isProtected());
    // 86400 seconds are one day after the epoch, and the trailing newline does no harm.
    EXPECT_EQ(m_clock.UtcNow(), DateTime(1970, 1, 2));
}

}  // namespace
}  // namespace Tandwick
