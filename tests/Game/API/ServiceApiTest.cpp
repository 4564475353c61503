/*
 * Calls the leaderboard and social services on the embedded platform, and checks how platform
 * errors and retries reach the caller. Finish takes a task and hands back its result, or lets its
 * exception through. ServiceConditions makes a chosen service fail with a given code for a number
 * of calls, which stands in for an outage.
 */
#include "Engine/Tasks/Wait.h"
#include "Game/API/ApiFactory.h"
#include "Game/API/ApiUtils.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class ServiceApiTest : public PlayerTest {
protected:
    // The board and its statistic have different names on purpose: scores are submitted under
    // "STAT" and read from "BOARD", so mixing up the two would show.
    ServiceApiTest() { Orvane::EmbeddedPlatform::Get().DefineBoard({.name = "BOARD", .statName = "STAT"}); }

    ILeaderboardsApi& boards = Services::Get<ILeaderboardsApi>();
    ISocialApi& social = Services::Get<ISocialApi>();
};

TEST_F(ServiceApiTest, ASubmittedScoreShowsInItsOwnPeriodOnly) {
    const std::string player = Controller().PlayerId();
    EXPECT_EQ(Finish(boards.Submit("STAT", -40)).ToString(), "(Success)");
    EXPECT_EQ(Finish(boards.Submit("NO_STAT", 1)).status, ApiStatus::StatNameNotFound);
    EXPECT_EQ(Finish(boards.GetLeaderboardInfo("BOARD", false)).ToString(), R"((Success) {"totalPlayersCount":1})");
    const LeaderboardEntry expected{player, Controller().GetPlayerProfile().handle, -40, 1, 1};
    EXPECT_THAT(Finish(boards.GetTopLeaderboardEntries("BOARD", 100, false)).payload, testing::ElementsAre(expected));
    EXPECT_EQ(Finish(social.GetFriendsLeaderboardResults("BOARD_FRIENDS", false)).payload.at(player), -40);

    // On the new date the current period has no entry for the player. The last argument, true,
    // asks for the period before, which still holds the same one.
    SetDate({2024, 10, 16, 12});
    EXPECT_EQ(Finish(boards.GetPlayerLeaderboardEntry("BOARD", false)).status,
              ApiStatus::LeaderboardPlayerEntryNotFound);
    EXPECT_EQ(Finish(social.GetPlayerLeaderboardEntry("BOARD", true)).payload, expected);
}

TEST_F(ServiceApiTest, NoPlatformErrorPassesForSuccess) {
    // Error codes are negative here. A failure that arrives with 0 or 5 becomes InternalError, so
    // that it can't be taken for a success, and a code without a name keeps its number.
    for (const auto& [code, text] :
         {std::pair(-6, "(Timeout) "), {-12, "(-12) "}, {0, "(InternalError) "}, {5, "(InternalError) "}}) {
        ServiceConditions::Get().Fail(PlatformService::Social, code, 1);
        EXPECT_THAT(Finish(social.GetFriends()).ToString(), testing::StartsWith(text));
    }
    Services::Remove<Orvane::IPlatform>();
    EXPECT_EQ(Finish(boards.Submit("STAT", 1)).status, ApiStatus::InternalError);
    EXPECT_THROW(Finish(social.GetFriends()), std::logic_error);
}

TEST_F(ServiceApiTest, RetriesOnlyOutagesAndWaitsLongerEachTime) {
    // `failures` is how many calls the service refuses, `calls` how many the retry is expected to
    // make, and `seconds` the waits between them.
    struct Case {
        int code;
        int failures;
        int calls;
        ApiStatus status;
        double seconds;
    };
    // One refusal costs a wait of 0.25 seconds. A missing entry isn't an outage and comes back at
    // once. With nine refusals it gives up after three calls, having waited 0.25 + 0.5 = 0.75.
    for (const Case& each : {Case{-7, 1, 2, ApiStatus::Success, 0.25},
                             {-4003, 1, 1, ApiStatus::LeaderboardPlayerEntryNotFound, 0.0},
                             {-8, 9, 3, ApiStatus::ServiceUnavailable, 0.75}}) {
        ServiceConditions::Get().Fail(PlatformService::Leaderboards, each.code, each.failures);
        const double start = Time::Now();
        int calls = 0;
        const auto result = Finish(ApiUtils::RunWithExponentialBackoffRetry([&] {
            ++calls;
            return boards.GetLeaderboardInfo("BOARD", false);
        }));
        EXPECT_EQ(result.status, each.status);
        EXPECT_EQ(calls, each.calls);
        EXPECT_NEAR(Time::Now() - start, each.seconds, 0.1);
    }
}

TEST_F(ServiceApiTest, ARetryStopsAtItsLimitAtAnErrorAndWithItsOwner) {
    int calls = 0;
    bool throws = false;
    // Captures by reference, so the test can reset the count and switch from an error result to an
    // exception between its parts.
    const auto outage = [&]() -> Task<ApiResult<int>> {
        ++calls;
        co_await NextFrame();
        if (throws) {
            throw std::runtime_error("no reply");
        }
        co_return ApiResult<int>::Error(ApiStatus::Network);
    };
    struct Case {
        int maxRetries;
        int calls;
        ApiStatus status;
    };
    // maxRetries counts all calls, the first included: 1 makes a single call, and 0 makes none and
    // still gives Success.
    for (const Case& each : {Case{0, 0, ApiStatus::Success}, {1, 1, ApiStatus::Network}}) {
        calls = 0;
        const double start = Time::Now();
        EXPECT_EQ(Finish(ApiUtils::RunWithExponentialBackoffRetry(outage, each.maxRetries)).status, each.status);
        EXPECT_EQ(calls, each.calls);
        EXPECT_LT(Time::Now() - start, 0.1) << "no wait after the last call";
    }

    calls = 0;
    throws = true;
    // An exception isn't treated as an outage: it reaches the caller after the first call.
    EXPECT_THROW(Finish(ApiUtils::RunWithExponentialBackoffRetry(outage)), std::runtime_error);
    EXPECT_EQ(calls, 1);
    TakeExceptions();

    calls = 0;
    throws = false;
    // The optional owns the task, so reset() destroys it in the middle of its wait. Three frames
    // are enough for the first call to fail, and two seconds would be enough for several more.
    std::optional waiting = ApiUtils::RunWithExponentialBackoffRetry(outage);
    RunFrames(3);
    waiting.reset();
    RunSeconds(2);
    EXPECT_EQ(calls, 1) << "a retry that nobody waits for any more makes no further call";
}

}  // namespace
}  // namespace Tandwick
