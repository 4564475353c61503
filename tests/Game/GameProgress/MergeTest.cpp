/*
 * Checks what becomes of a player's record when two copies meet and when an old one is brought up
 * to date. Records are written as short JSON, read, merged or migrated, and then inspected, so
 * each text holds little more than the fields in dispute. Merging is not one rule: some fields
 * take the better value, some are united and some follow one copy as a whole. The migration tests
 * go through the services instead and depend on the clock, the calendar start and the stored
 * preferences.
 */
#include "Engine/Storage/Preferences.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/JuneLostStreakFiasco.h"
#include "Game/GameProgress/ProgressMigration.h"
#include "Game/GameProgress/SkinEvents.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;
using MergeTest = PlayerTest;

class MigrationTest : public PlayerTest {
protected:
    static void RepairJune() {
        JuneLostStreakFiasco::TryToRestoreStreak(Services::Get<PlayerProgress>(), Registry(),
                                                 Services::Get<ProtectedTime>());
    }
};

// The local copy receives the other, and the order matters: in a tie the receiver's own choices
// stay, as the repeated merge in the first test shows.
GameProgress Merged(std::string_view local, std::string_view other) {
    auto progress = FromJson<GameProgress>(local);
    progress.Merge(FromJson<GameProgress>(other));
    return progress;
}

LiveEventData MergedEvents(std::string_view local, std::string_view other) {
    auto events = FromJson<LiveEventData>(local);
    events.Merge(FromJson<LiveEventData>(other));
    return events;
}

TEST_F(MergeTest, KeepsTheBestOfBothAndTheChoicesOfTheOneWithMoreStars) {
    const auto& skinChanges = Collect<OnSomeSkinsChanged>();
    const std::string_view local = R"({"candySkinName":"mine","unlockedTraceSkins":["a"],"traceSkinId":"a",
        "anniversaryYearsPresented":3,"levels":{
        "2024_08_01":{"any":{"completed":true,"starsCollected":4,"starsTotal":10},"attemptsTotal":9,
                      "starsCollectedIds":[1],"bestScore":{"starsCollected":4,"completionTime":1}},
        "2024_08_03":{"any":{"starsCollected":4,"starsTotal":10}}}})";
    const std::string_view other = R"({"candySkinName":"theirs","unlockedTraceSkins":["b"],"traceSkinId":"b",
        "anniversaryYearsUnlocked":2,"levelZoomPressed":true,"levels":{
        "2024_08_01":{"any":{"completed":true,"starsCollected":6,"starsTotal":10},"attemptsTotal":2,"hintUsed":true,
                      "starsCollectedIds":[2],"bestScore":{"starsCollected":6,"completionTime":50}},
        "2024_08_02":{"any":{"completed":true,"starsCollected":3,"starsTotal":10},"shieldsAcquired":1},
        "2024_08_03":{}}})";

    GameProgress merged = Merged(local, other);
    const LevelRecord& shared = merged.levels.at("2024_08_01");
    // The better count of each completed level is summed: 6 + 3. The 4 stars of 3 August are left
    // out because that level was never completed.
    EXPECT_EQ(GetCollectedStarsTotal(merged), 9);
    EXPECT_EQ(shared.attemptsTotal, 9);
    // The best score is not picked by stars alone: 4 stars in 1 second outlast 6 stars in 50.
    EXPECT_EQ(shared.bestScore.starsCollected, 4);
    EXPECT_THAT(shared.starsCollectedIds, ElementsAre(1));
    // Shields and hints follow from the merged levels: 2 and the 1 acquired on 2 August give 3,
    // and the hint used in the other copy brings 5 down to 4.
    EXPECT_EQ(merged.GetShieldsCurrent(), 3);
    EXPECT_EQ(merged.GetHintsCurrent(), 4);
    // The other copy has more stars, so its candy skin is taken. The trace skin does not follow
    // this rule: the local choice stays, while the unlocked ones are united.
    EXPECT_EQ(merged.candySkinName, "theirs");
    EXPECT_EQ(merged.traceSkinId, "a");
    EXPECT_THAT(merged.unlockedTraceSkins, ElementsAre("a", "b"));
    // The local copy had presented 3 years, but only 2 are unlocked in the merged record, and the
    // count is held to that.
    EXPECT_EQ(merged.anniversaryYearsPresented, 2);
    EXPECT_TRUE(merged.levelZoomPressed);

    // Meeting the same copy again changes nothing.
    merged.candySkinName = "chosen since";
    const std::string before = ToJson(merged);
    // Both sides now have 9 stars, so the other copy no longer counts as the one with more and
    // cannot undo the later choice. No second skin change is posted either.
    merged.Merge(FromJson<GameProgress>(other));
    EXPECT_EQ(ToJson(merged), before);
    EXPECT_EQ(skinChanges.size(), 1u);
}

TEST_F(MergeTest, TheStrongerAdjustmentWins) {
    // The value further from zero wins whatever its sign: -3 beats 2. At equal distance the
    // positive one is taken, whichever side it comes from.
    for (const auto& [local, other, merged] : {std::tuple(-2, 3, 3), {-3, 3, 3}, {3, -3, 3}, {-3, 2, -3}}) {
        const auto json = [](int value) { return fmt::format(R"({{"m_hintsAmountAdjustment":{}}})", value); };
        EXPECT_EQ(Merged(json(local), json(other)).CurrentHintsAdjustment(), merged);
    }
}

TEST_F(MergeTest, TheLaterEventBecomesCurrentWithItsQuest) {
    const std::string_view early = R"({"current":{"eventId":11,"endDate":"2024-10-01T02:00:00Z"},
        "quest":{"eventId":11,"activeUntil":"2024-10-01T02:00:00Z"},"eventBadges":{"1":{},"2":{"finishPlace":5}}})";
    const std::string_view late = R"({"current":{"eventId":12,"endDate":"2024-10-08T02:00:00Z"},
        "quest":{"eventId":12,"activeUntil":"2024-10-08T02:00:00Z"},"eventBadges":{"2":{"finishPlace":1}}})";
    // Merged in both directions, since the end date and not the receiving side has to decide which
    // event is current. The earlier one moves to previous, and badges are united by event id, with
    // place 1 beating 5 for the shared one.
    for (const auto& merged : {MergedEvents(early, late), MergedEvents(late, early)}) {
        EXPECT_EQ(merged.current.value().eventId, 12);
        EXPECT_EQ(merged.previous.value().eventId, 11);
        EXPECT_EQ(merged.quest.value().eventId, 12);
        EXPECT_EQ(merged.eventBadges.value().size(), 2u);
    }
    EXPECT_EQ(MergedEvents(early, late).eventBadges->at(2).finishPlace, 1);
    EXPECT_EQ(MergedEvents("{}", late).quest.value().eventId, 12);
    // A quest belongs to the current event; with ids 2 and 3 it is dropped, even though the other
    // copy is empty.
    EXPECT_FALSE(MergedEvents(R"({"current":{"eventId":3},"quest":{"eventId":2}})", "{}").quest);
}

TEST_F(MergeTest, TwoCopiesOfOneEventKeepTheBetterRunMissionAndQuest) {
    const LiveEventData merged = MergedEvents(
        R"({"current":{"eventId":1,"lastKnownGlobalPlace":4,"bestLevelSequenceResult":{"stars":9,"score":900,"totalTime":5}},
            "mission":{"current":{"missionId":3,"goalValue":50,"progress":49}},
            "quest":{"badgeStageData":{"elementCollectedByPlayer":2}},"openedLeaderboardTab":{"tab":7,"updatedAtUtcTicks":5}})",
        R"({"current":{"eventId":1,"isEventTutorialPassed":true,"bestLevelSequenceResult":{"stars":10,"totalTime":9}},
            "mission":{"current":{"missionId":1,"goalValue":20,"progress":19},"configVersionUsed":4},
            "quest":{"badgeStageData":{"elementCollectedByPlayer":3}},"openedLeaderboardTab":{"tab":1,"updatedAtUtcTicks":5}})");
    // More stars win although the other result has a score of 900 and a shorter time. The
    // remaining fields of the event are still combined: the place from one copy, the passed
    // tutorial from the other.
    EXPECT_EQ(merged.current->bestLevelSequenceResult.stars, 10);
    EXPECT_EQ(merged.current->lastKnownGlobalPlace, 4);
    EXPECT_TRUE(merged.current->isEventTutorialPassed);
    EXPECT_EQ(merged.mission->current->missionId, EventMissionTypeId::EVENT_MISSION_TIME);
    // The mission is taken whole. Its 49 of 50 beats 19 of 20, and the config version 4 of the
    // losing copy does not come along.
    EXPECT_EQ(merged.mission->configVersionUsed, 0);
    EXPECT_EQ(merged.quest->badgeStageData->elementCollectedByPlayer, 3);
    EXPECT_EQ(merged.openedLeaderboardTab.Tab(), EventLeaderboardTab::Friends);
}

TEST_F(MigrationTest, AnOldRecordIsBroughtUpToDateWhenItIsAskedFor) {
    Progress() = FromJson<GameProgress>(R"({"m_progressVersion":1,"tutorialPassed":true,"levels":{
        "2024_08_01":{"any":{"completed":true,"starsCollected":8},"attemptsBeforeTenStars":3}}})");
    // Asking for the progress again is what migrates it; the assignment above only puts the old
    // record in place. The fields missing from version 1 are then filled from their neighbours: 8
    // stars and 3 attempts.
    GameProgress& oldest = Progress();
    EXPECT_EQ(oldest.progressVersion(), 6);
    EXPECT_TRUE(Controller().TutorialIsPassed());
    EXPECT_EQ(oldest.levels.at("2024_08_01").any.maxStarsCollectedOneTry, 8);
    EXPECT_EQ(oldest.levels.at("2024_08_01").attemptsBeforeTenStarsOneTry, 3);
    EXPECT_FALSE(oldest.IsInfiniteHintsModeActive());

    auto recent = FromJson<GameProgress>(R"({"m_progressVersion":5})");
    // This record is not held by the controller, so the migration is called directly. From version
    // 5 the free hints stay open, unlike for the record of version 1.
    recent.PerformProgressMigration(6);
    EXPECT_EQ(recent.practiceLevelsCompleted, 0);
    EXPECT_TRUE(recent.IsInfiniteHintsModeActive());
}

TEST_F(MigrationTest, OnlyAnOlderInstallationHasItsLanguageMarkedAsChosen) {
    constexpr std::string_view kKey = "twkd_migration_after_initialization";
    Controller().GetOptions().language = "German";
    // A new installation followed by its next start: neither marks the language, although one is
    // set.
    ProgressMigration().OnInitializationFinished(/*isFirstLaunch=*/true);
    ProgressMigration().OnInitializationFinished(/*isFirstLaunch=*/false);
    EXPECT_FALSE(Controller().GetOptions().languageManuallySelected);

    // A lower number left in the preferences is what tells an older installation apart, even when
    // the caller reports a first launch. Afterwards it is raised to 6, the version the records are
    // migrated to.
    Preferences::SetInt(kKey, 3);
    ProgressMigration().OnInitializationFinished(/*isFirstLaunch=*/true);
    EXPECT_TRUE(Controller().GetOptions().languageManuallySelected);
    EXPECT_EQ(Preferences::GetInt(kKey), 6);
}

TEST_F(MigrationTest, TheJuneRepairBridgesTheLostDaysForNothing) {
    // The calendar has to begin before June for the lost days to have levels in it.
    Registry().startDateTimestamp = DateTime(2024, 5, 1, 2).ToUnixSeconds();
    SetDate({2024, 6, 10, 12});
    Pass(7);
    RepairJune();
    EXPECT_EQ(GetWinStreakCurrentMedals(Progress(), Registry(), Now()).days, 7);
    // Still the 2 shields of a fresh record: the streak of 7 was restored without spending any.
    EXPECT_EQ(Progress().GetShieldsCurrent(), 2);
}

TEST_F(MigrationTest, TheJuneRepairWaitsForATrustedClockAndEndsQuietlyInALaterCalendar) {
    ProtectedTimeHelpers::Unprotected();
    RepairJune();
    // The flag stays unset under an untrusted clock, so that a later call can try again.
    EXPECT_FALSE(Progress().juneLostStreakFiascoRestored);

    ProtectedTimeHelpers::Disable();
    RepairJune();
    // With the clock trusted, the repair is marked as done even though there was nothing to
    // restore. No level records may be created on the way.
    EXPECT_TRUE(Progress().juneLostStreakFiascoRestored);
    EXPECT_TRUE(Progress().levels.empty());
    EXPECT_FALSE(Logged("[JuneLostStreakFiasco]"));
}

}  // namespace
}  // namespace Tandwick
