#include "Game/Debug/LocalApi/LocalApi.h"

#include "Engine/Storage/Preferences.h"
#include "Game/Debug/LocalApi/LocalApiDataGenerator.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/LocalApi/LocalApiSettings.h"
#include "Game/Debug/Screens/LeaderboardDebugContextDebugMenu.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

using LocalApiDataStorage::GetData;

class LocalApiTest : public BoardsTest {
protected:
    // Scores are submitted under the name of the statistic and read under the name of the board.
    // The two belong together and have to change together.
    static constexpr const char* kBoard = "TWKD_LB_TODAY_COMPLETED_U8";
    static constexpr const char* kStat = "TWKD_STAT_TODAY_COMPLETED_U8";

    // Gives a reference into the stored data, so what a test assigns here is what the API then
    // works on. It can also be asked for a board that the data does not hold.
    static LocalApiLeaderboardData& Board() { return GetData().GetLeaderboardData(kBoard); }

    LocalLeaderboardsApi api;
};

TEST_F(LocalApiTest, ASubmissionReplacesTheOwnScoreAndRanksAfterItsEquals) {
    EXPECT_EQ(Finish(api.GetPlayerLeaderboardEntry(kBoard, false)).status, ApiStatus::LeaderboardPlayerEntryNotFound);
    // The records are out of order, and the old own score of 999 would come first if it were kept.
    // After 90 is submitted the order is Top 100, Equal 90, the player's 90, Low 80, which puts
    // the player at index 2.
    Board().records = {{"Low", 80}, {LocalApiRecord::GetLocalPlayerHandle(), 999}, {"Top", 100}, {"Equal", 90}};
    EXPECT_TRUE(Finish(api.Submit(kStat, 90)).success());

    const auto entries = Finish(api.GetTopLeaderboardEntries(kBoard, 10, false)).payload;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[2],
              (LeaderboardEntry{Controller().PlayerId(), LocalApiRecord::GetLocalPlayerHandle(), 90, 2, 3}));
    EXPECT_EQ(entries[3].rank, 4);
    // The submission is also written to the preferences, with the player's record as the last of
    // the board.
    EXPECT_THAT(Preferences::GetString("localApi.data"),
                testing::HasSubstr(R"("score":90,"isValid":true}],"resetTime":null})"));
}

TEST_F(LocalApiTest, AnOutageFailsTheCallButADueResetStillHappens) {
    Board() = {{{"Old", 1}}, DateTime(2024, 10, 15)};
    EXPECT_EQ(FromJson<LocalApiData>(ToJson(GetData())).GetLeaderboardData(kBoard).resetTime, Board().resetTime);
    LocalApiSettings::SetSimulateUnavailable(true);
    // The call fails and the score of 5 is not stored, yet the reset that was due has already
    // emptied the data.
    EXPECT_EQ(Finish(api.Submit(kStat, 5)).error, "ServiceUnavailable");
    EXPECT_TRUE(GetData().IsEmpty());
    EXPECT_FALSE(Board().resetTime);
}

TEST_F(LocalApiTest, ADamagedDocumentIsAnInternalErrorUntilItIsReplaced) {
    // The document is valid JSON, but m_data holds a number. The failure to read it reaches the
    // caller as a status, and calls succeed again once the data is replaced.
    Preferences::SetString("localApi.data", "{\"m_data\":7}");
    EXPECT_EQ(Finish(LocalSocialApi().GetFriends()).status, ApiStatus::InternalError);
    LocalApiDataStorage::SetData({});
    EXPECT_TRUE(Finish(LocalSocialApi().GetFriends()).success());
}

TEST_F(LocalApiTest, ASeedGivesTheSameDistinctPlayersEvenBeyondTheListOfNames) {
    // The streak bounds are given in reverse, which the generator has to cope with.
    const LocalApiGenerationParams parameters{.minStreak = 50, .maxStreak = 3, .playersCount = 400, .randomSeed = 7};
    // Copied before anything is generated, so both runs start from the same data. They also share
    // one value of now, as a clock read twice could make them differ.
    LocalApiData again = GetData();
    auto& boards = Services::Get<OrvaneLeaderboards>();
    const int highestLeague = Services::Get<ILeaguesService>().MaxLeagueLevel();
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    LocalApiDataGenerator::Generate(parameters, GetData(), boards, highestLeague, now, true);
    LocalApiDataGenerator::Generate(parameters, again, boards, highestLeague, now, true);
    EXPECT_EQ(ToJson(GetData()), ToJson(again));
    // The limit of 1000 lies above the 400 players, so a lower count would mean that two of them
    // had become one.
    EXPECT_EQ(LocalApiDataGenerator::FindFriends(GetData(), boards, 1000).size(), 400u);
}

TEST_F(LocalApiTest, ASimulatedRequestPutsCheatersOnTopAndThePlayerAtTheWantedPlace) {
    LeaderboardDebugContextLevelScore context;
    context.requestDelay = 3000;
    context.forceFailRequest = true;
    context.limitOpponentsCount = true;
    context.totalOpponentsCount = 6;
    context.cheatersCount = 2;
    context.myPlace = 4;
    context.leaderboardScore = {.starsCollected = 6, .completionTime = 40.0f, .attempts = 3, .leagueLevel = 2};
    RandomGenerator random(7);
    LeaderboardDebugContextDebugMenu::SimulateRequest(context, kBoard, random);

    const std::vector<LeaderboardEntry> entries = Board().AsSortedEntries();
    // Six opponents and the player. For place 4 the order is two cheaters, one better honest
    // score, the player at index 3, then three worse scores.
    ASSERT_EQ(entries.size(), 7u);
    for (const int cheater : {0, 1}) {
        EXPECT_EQ(entries[cheater].score, context.GenerateCheaterScoreRaw());
    }
    EXPECT_EQ(entries[3].playerId, Controller().PlayerId());
    EXPECT_EQ(entries[3].rank, 4);
    EXPECT_LT(entries[4].score, entries[3].score);
    // The requestDelay of 3000 becomes 1.5 s as both the lower and the upper bound, so the delay
    // does not vary.
    EXPECT_EQ(LocalApiSettings::minMaxFakeDelaySec(), Vec2(1.5f, 1.5f));
    EXPECT_TRUE(LocalApiSettings::simulateUnavailable());

    // A second simulation replaces the board.
    context.myScoreSubmitted = false;
    LeaderboardDebugContextDebugMenu::SimulateRequest(context, kBoard, random);
    // Six opponents and no own record. Adding to the first board would have left thirteen.
    EXPECT_EQ(Board().records.size(), 6u);
    EXPECT_FALSE(Board().GetLocalPlayerEntry().isValid());
}

}  // namespace
}  // namespace Tandwick
