/*
 * Takes a live event past its end and checks which event and quest results the player is given.
 * Runs and quest items go onto the boards first, then the event ends, a check reports that results
 * are possible, and caching fetches them. The stored progress keeps processed flags, which decide
 * whether a result can come back. Checks are spaced out in time, so tests that need another one
 * either wait or bring about an event that lifts the pause.
 */
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"
#include "Platform/ServiceConditions.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {

class LiveEventsResultServiceTest : public LiveEventTest {
protected:
    static LiveEventsResultService& Results() { return Services::Get<LiveEventsResultService>(); }

    static void SubmitRun(const std::string& playerId, float seconds) {
        // The last two values are the same for every run, so the seconds alone decide the order.
        Submit(playerId, Events().config().leaderboardStats(), LeaderboardEventScore::EncodeRawScore(seconds, 40, 500));
    }

    // Scores have to be submitted before this call. A failed ASSERT leaves only this helper and
    // not the calling test, which then goes on with no results cached.
    void EndEventAndCache() {
        RunSeconds(1);
        PassTheEnd();
        ASSERT_TRUE(Results().CheckForPossibleResults());
        const Completion<> caching = Results().CacheResults();
        ASSERT_TRUE(RunUntil([&] { return caching.IsDone(); }));
        caching.Result();
    }
};

TEST_F(LiveEventsResultServiceTest, ChecksRestUntilTheEventEndsOrHalfAnHourPasses) {
    EXPECT_FALSE(Results().CheckForPossibleResults());
    Stored().previous.emplace().eventId = 1;
    // A previous event is there to be checked now, but the call above has started the pause. One
    // frame of 1800 seconds ends it.
    EXPECT_FALSE(Results().CheckForPossibleResults());
    RunFrame(1800);
    EXPECT_TRUE(Results().CheckForPossibleResults());

    Results().ConsumeEventResult();
    // The end of an event lifts the pause, so no second half hour is needed.
    PassTheEnd();
    EXPECT_TRUE(Results().CheckForPossibleResults());
}

TEST_F(LiveEventsResultServiceTest, ThePlaceLeavesOutCheatsAndThePercentDoesNot) {
    // Cheat has the fastest run but is left out of the place, so the player is second behind Fast.
    // The total of 4 still counts Cheat.
    SubmitRun(AddRival("Cheat"), 2);
    SubmitRun(AddRival("Fast"), 20);
    SubmitRun(Controller().PlayerId(), 30);
    SubmitRun(AddRival("Slow"), 40);
    EndEventAndCache();

    ASSERT_EQ(Results().eventResult->result, EventResult::Completed);
    const EventResultData& data = *Results().eventResult->data;
    EXPECT_EQ(std::tuple(data.playerEntry.place, data.Percent, data.totalPlayers), std::tuple(2, 50.0f, 4));
    EXPECT_FALSE(Results().HasResultsToCache());
}

TEST_F(LiveEventsResultServiceTest, AQuestEarnsTheRankBelowTheOneItWasWorkingTowards) {
    AddQuestFriend("Ann", 30);
    FinishRunWithItems(5);
    EndEventAndCache();

    // Ann's 30 and the player's 5 make 35, past the 30 needed for Silver, so Silver is paid out
    // even though the next rank was not reached. The quest pays although the event itself has no
    // result for this player.
    const auto& [badge, friends] = Results().questResult.value();
    EXPECT_EQ(std::tuple(badge.rank, badge.elementsCollected, badge.requiredElements, friends),
              std::tuple(EventRankTypeId::Silver, 35, 30, 1));
    EXPECT_EQ(Results().eventResult->result, EventResult::NotPresentedInLeaderboard);
}

TEST_F(LiveEventsResultServiceTest, AStageThatWasNeverStoredIsRebuiltFromTheBoard) {
    AddQuestFriend("Ann", 30);
    // The 5 goes straight onto the quest board and not into the progress. The stage must be put
    // together from the rows there, with the player's share of 5 kept apart from the total of 35.
    Submit(Controller().PlayerId(), Events().quest.questLeaderboardParamName(), 5);
    EndEventAndCache();

    const BadgeStageData& badge = Results().questResult.value().CollectedBadge;
    EXPECT_EQ(std::tuple(badge.rank, badge.elementsCollected, badge.elementCollectedByPlayer),
              std::tuple(EventRankTypeId::Silver, 35, 5));
    const BadgeStageData restored = LiveEventsResultService::CreateRestoredQuestBadgeStage(Events(), 2, 5, 30);
    EXPECT_EQ(std::tuple(restored.rank, restored.requiredElements),
              std::tuple(EventRankTypeId::Gold, Events().quest.GetElementsToCollectBadge(2, EventRankTypeId::Gold)));
}

TEST_F(LiveEventsResultServiceTest, AQuestShortOfItsFirstGoalIsDroppedForGood) {
    // Nine items with no friend to add to them earn no rank. The quest is marked as processed all
    // the same, so it does not come up again.
    FinishRunWithItems(9);
    EndEventAndCache();
    EXPECT_FALSE(Results().ShouldShowQuestResultPopup);
    EXPECT_TRUE(Stored().previous->isQuestResultProcessed);
}

TEST_F(LiveEventsResultServiceTest, AnOutagePutsTheResultsOffUntilTheBoardsAnswer) {
    FinishRunWithItems(10);
    RunSeconds(1);
    ServiceConditions::Get().Fail(PlatformService::Leaderboards, Orvane::ErrorCode::kNetwork);
    // Caching still completes during the outage; it just leaves no result. The processed flags
    // stay false, because setting them here would lose the rewards for good.
    EndEventAndCache();
    EXPECT_FALSE(Results().eventResult);
    EXPECT_FALSE(Results().ShouldShowEventResultPopup);
    EXPECT_FALSE(Results().ShouldShowQuestResultPopup);
    EXPECT_FALSE(Stored().previous->isEndEventProcessed);
    EXPECT_FALSE(Stored().previous->isQuestResultProcessed);

    ServiceConditions::Get().Restore(PlatformService::Leaderboards);
    RunSeconds(static_cast<float>(LiveEventsResultService::kMinDelayBetweenChecksSeconds));
    ASSERT_TRUE(Results().CheckForPossibleResults());
    // The new check switches the popup on again before anything is cached.
    EXPECT_TRUE(Results().ShouldShowEventResultPopup);
    const Completion<> caching = Results().CacheResults();
    ASSERT_TRUE(RunUntil([&] { return caching.IsDone(); }));
    ASSERT_TRUE(Results().eventResult);
    EXPECT_NE(Results().eventResult->result, EventResult::Error);
}

TEST_F(LiveEventsResultServiceTest, TheNextPlayerInheritsNoResultsAndIsCheckedAtOnce) {
    FinishRunWithItems(10);
    EndEventAndCache();
    auto& platform = Orvane::EmbeddedPlatform::Get();
    const std::string next = platform.profiles().Add("Next", Orvane::ProfileStore::Kind::Local).playerId;
    platform.SwitchPlayer(next);
    // The switch takes some frames, and until the id has changed the calls below would still
    // concern the old player.
    ASSERT_TRUE(RunUntil([&] { return Controller().PlayerId() == next; }));

    EXPECT_FALSE(Results().CheckForPossibleResults());
    EXPECT_FALSE(Results().questResult);
    EXPECT_TRUE(Stored().HasActive(Now()));
}

}  // namespace Tandwick
