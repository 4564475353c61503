/*
 * Exercises the event schedule, the carry-over of stored event data and the scoring of a run by
 * moving the test clock and asking the services what changed. The tests work on the progress
 * behind Stored(), which begins with an event already current: a test sets a date, lets
 * MoveEventsOn or ProcessCurrentEventProgress carry the data forward, then checks both the answer
 * and what was stored. Results are marked as processed after the move that makes them due. The
 * config test stands apart, rewriting one piece of a packaged file and reading the complaint.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "Support/LiveEventTest.h"

namespace Tandwick {

using enum EventRankTypeId;
using LiveEventsManagerTest = LiveEventTest;

TEST_F(LiveEventsManagerTest, SlotsFollowTheIdsInBothDirectionsFromTheStart) {
    // Slots last three days, counted from 1 August 2024, and their number wraps round 12 ids. 6
    // September is day 36, so slot 12 and id 1 again. 31 July falls in slot -1 and gives 12; a
    // division that truncates towards zero would put it in slot 0 with id 1.
    const std::pair<DateTime, int> cases[] = {
        {{2024, 8, 1}, 1}, {{2024, 8, 3, 23}, 1}, {{2024, 8, 4}, 2}, {{2024, 9, 6}, 1}, {{2024, 7, 31}, 12}};
    for (const auto& [date, id] : cases) {
        EXPECT_EQ(Events().schedule.GetEventByScheduleFor(date)->eventId, id) << date.ToIso8601();
    }
    EXPECT_EQ(Stored().current->eventId, kEventId);
    // 18 October is 78 days after 1 August and so opens a new slot: the event outlasts its own
    // three days by two hours.
    EXPECT_EQ(Stored().current->endDate, DateTime(2024, 10, 18, 2));
}

TEST_F(LiveEventsManagerTest, ASlotKeepsOneEventThatNeverUsesTheMonthOnShow) {
    const EventSchedule& schedule = Events().schedule;
    int standIns = 0;
    // More than nine years of slots, so that they meet the ends of months at different offsets.
    // Noon keeps the probes clear of the 02:00 at which the slot before ends.
    for (DateTime start(2024, 8, 1, 12); start.Year() < 2034; start = start.AddDays(3)) {
        SetDate(start);
        const EventConfig* event = schedule.GetScheduledEvent();
        // Counts the slots where another event replaces the one the ids call for. Without a single
        // one, the month rule would never have been put to work.
        standIns += event != schedule.GetEventByScheduleFor(start);
        for (int day = 0; day < 3; ++day) {
            SetDate(start.AddDays(day));
            ASSERT_EQ(schedule.GetScheduledEvent(), event) << Now().ToIso8601();
            // Asked on all three days because a slot may run into the next month, and its one
            // event then has to avoid the packs of both.
            ASSERT_NE(event->packName, Registry().GetLevelPack(Now()).packName) << Now().ToIso8601();
        }
        SetDate(start.AddDays(3));
        ASSERT_EQ(schedule.TryGetLatestCompletedScheduledEvent()->eventId, event->eventId);
    }
    EXPECT_GT(standIns, 0);
}

TEST_F(LiveEventsManagerTest, ResultsAreDueFromTheEndUntilTheyAreProcessed) {
    Stored().current->completedMissions = 1;
    SetDate({2024, 10, 18, 1, 59});
    EXPECT_EQ(MoveEventsOn(), DueEventResults());

    PassTheEnd();
    // The flags are the event, the mission and the quest, in that order: processing the mission
    // result below clears the second. Asking does not use a result up, so the other two are still
    // due at the next call.
    EXPECT_EQ(MoveEventsOn(), (DueEventResults{true, true, true}));
    EXPECT_EQ(Stored().previous->eventId, kEventId);
    EXPECT_EQ(Stored().quest->eventId, kEventId + 1);

    EXPECT_TRUE(Events().MarkMissionResultAsProcessed(Stored()));
    EXPECT_EQ(MoveEventsOn(), (DueEventResults{true, false, true}));
    EXPECT_TRUE(Events().MarkEventResultAsProcessed(Stored()));
    EXPECT_TRUE(Events().MarkQuestResultAsProcessed(Stored()));
    EXPECT_FALSE(Events().MarkQuestResultAsProcessed(Stored()));
    EXPECT_EQ(MoveEventsOn(), DueEventResults());
}

TEST_F(LiveEventsManagerTest, MovingOnReportsAChangeOnlyWhenItMadeOne) {
    const auto moveOn = [&](bool isClockTrusted) {
        return Events().ProcessCurrentEventProgress(Stored(), Now(), isClockTrusted).isChanged;
    };
    EXPECT_FALSE(moveOn(true)) << "the same day of the same event";
    const QuestElementTypeId kind = Stored().quest->Id;
    SetDate(Now().AddDays(1));
    // The untrusted call comes first on the new date. The same date returns true with a trusted
    // clock right after, so only the flag can have held it back.
    EXPECT_FALSE(moveOn(false)) << "an untrusted clock moves nothing";
    EXPECT_EQ(Stored().quest->Id, kind);
    EXPECT_TRUE(moveOn(true)) << "a new day brings the next kind of quest";
    EXPECT_NE(Stored().quest->Id, kind);
    EXPECT_FALSE(moveOn(true));
    PassTheEnd();
    EXPECT_TRUE(moveOn(true));
    EXPECT_EQ(Stored().previous->eventId, kEventId);
}

TEST_F(LiveEventsManagerTest, AfterASkippedSlotOnlyTheEventResultIsDue) {
    Stored().current->completedMissions = 1;
    // 22 October is day 82, in slot 27, while the stored event held slot 25. With slot 26 passed
    // over, the mission and quest results lapse even though a mission was completed.
    SetDate({2024, 10, 22});
    EXPECT_EQ(MoveEventsOn(), (DueEventResults{true, false, false}));
}

TEST_F(LiveEventsManagerTest, ABadgeKeepsItsBestRankAndItsBestPlace) {
    EXPECT_FALSE(Events().MarkEventBadgesAsSeen(Stored()));
    Events().CollectBadge(Stored(), Now(), kEventId, 30, 50.0f);
    EXPECT_TRUE(Events().MarkEventBadgesAsSeen(Stored()));
    // Refers to the stored entry itself, so the checks below see what later CollectBadge calls do
    // to it in place.
    const EventBadgeData& badge = Stored().eventBadges->at(kEventId);

    // Rank and place improve separately. Place 0 is no standing and changes nothing, not even
    // isSeen. Place 12 beats 30 and makes the badge unseen again, while 5 percent later lifts the
    // rank to Diamond without the worse place 40 being taken over.
    Events().CollectBadge(Stored(), Now(), kEventId, 0, 90.0f);
    EXPECT_EQ(std::tuple(badge.typeId, badge.finishPlace, badge.isSeen), std::tuple(Silver, 30, true));
    Events().CollectBadge(Stored(), Now(), kEventId, 12, 90.0f);
    EXPECT_EQ(std::tuple(badge.typeId, badge.finishPlace, badge.isSeen), std::tuple(Silver, 12, false));
    Events().CollectBadge(Stored(), Now(), kEventId, 40, 5.0f);
    EXPECT_EQ(std::tuple(badge.typeId, badge.finishPlace), std::tuple(Diamond, 12));
}

TEST_F(LiveEventsManagerTest, TheBoardIsAnnouncedOnceAndOnlyARealStandingIsStored) {
    const auto& changes = Collect<LiveEventDataChanged>();
    EXPECT_FALSE(Events().MarkLeaderboardsAsSeen(Stored()));
    EXPECT_TRUE(Events().AnnounceLeaderboard(Stored()));
    EXPECT_TRUE(Stored().current->shouldShowLeaderboardBadge);
    EXPECT_TRUE(Events().MarkLeaderboardsAsSeen(Stored()));
    EXPECT_FALSE(Events().AnnounceLeaderboard(Stored()));
    EXPECT_FALSE(Stored().current->shouldShowLeaderboardBadge);
    // One post for each of the two calls that returned true; the two refused calls post nothing.
    EXPECT_EQ(changes.size(), 2);

    EXPECT_TRUE(Events().UpdateLastKnownLeaderboardData(Stored(), 40, 7));
    // 1 percent would look like a better result, but the 0 after it marks it as no real standing,
    // so the stored 40 has to survive.
    EXPECT_FALSE(Events().UpdateLastKnownLeaderboardData(Stored(), 1, 0));
    EXPECT_EQ(Stored().current->lastKnownRankPercent, 40);
}

TEST_F(LiveEventsManagerTest, ARunPlaysDistinctLevelsAndScoresTheirLatestWins) {
    EventRun& run = Events().run;
    std::set<std::string> played;
    for (std::string level = run.GetNextLevel(); !level.empty(); level = run.GetNextLevel()) {
        EXPECT_FALSE(run.isAllLevelSequencePassed());
        EXPECT_TRUE(level.starts_with("Jan") && played.insert(level).second) << level;
        run.AddLevelPassResult(level, 9, 1.0f);
        // The second result replaces the first although it is worse. Two stars give 1000 points;
        // 75 seconds add none and 12.5 seconds add (60 - 12.5) * 100 = 4750. One level thus scores
        // 1000 and the other three 5750 each.
        run.AddLevelPassResult(level, 2, played.size() == 1 ? 75.0f : 12.5f);
    }
    EXPECT_TRUE(run.isAllLevelSequencePassed());
    EXPECT_EQ(run.GetTotalPoints(), 1000 + 3 * 5750);

    // A restart takes the level's last result back out. Three levels of 2 stars leave 6, and 75 +
    // 12.5 + 12.5 seconds leave 100; the 3 seconds passed here are not in that sum.
    run.ProcessEventLevelRestart(run.GetLevelsSequence().back(), 3.0f);
    EXPECT_FALSE(run.isAllLevelSequencePassed());
    EXPECT_EQ(run.GetLevelSequenceCollectedStars(), 6);
    EXPECT_EQ(run.GetLevelSequenceTimeSpend(), 100.0f);
}

TEST_F(LiveEventsManagerTest, TutorialsScoreNothingAndASmallPoolIsRefused) {
    LevelPack& pack = *std::ranges::find(Registry().levelPacks, "January", &LevelPack::packName);
    pack.additionalTutorialLevelNames = {"First", "Second"};
    // The repeated "B" and the empty name do not count, which leaves 3 levels for a run of 4. The
    // run then offers no level at all rather than a shorter sequence.
    pack.levelTemplateNames = {"A", "B", "B", "", "C"};
    EventRun& run = Events().run;

    EXPECT_FALSE(run.MarkTutorialLevelAsPassed(Stored(), "First"));
    EXPECT_EQ(run.GetNextTutorialLevel(), "Second");
    EXPECT_FALSE(Stored().current->isEventTutorialPassed);
    EXPECT_TRUE(run.MarkTutorialLevelAsPassed(Stored(), "Second"));
    EXPECT_TRUE(Stored().current->isEventTutorialPassed);
    EXPECT_EQ(run.GetTotalPoints(), 0);

    EXPECT_EQ(run.GetNextLevel(), "");
    EXPECT_TRUE(Logged("the event has only 3"));
}

/// What is said against a packaged config once a piece of its text has been changed.
template <class Config>
std::string ProblemWith(std::string_view name, std::string_view from, std::string_view to, std::filesystem::path copy) {
    std::ostringstream original;
    original << std::ifstream(Resources::Require(Resources::JsonPath("configs", name))).rdbuf();
    std::string text = original.str();
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before JsonDocument opens the file. Only the first match is replaced. Text that is not found
    // makes replace throw std::out_of_range, which the handler below does not catch, so an
    // outdated case fails instead of passing unnoticed.
    std::ofstream(copy) << text.replace(text.find(from), from.size(), to);
    try {
        JsonDocument(copy).Root().As<Config>().Validate();
    } catch (const DataError& error) {
        return error.what();
    }
    return {};
}

TEST_F(LiveEventsManagerTest, AConfigThatBreaksARuleSaysWhich) {
    const auto copy = DataFolder() / "Config.json";
    const auto events = [&](auto from, auto to) { return ProblemWith<EventsConfig>("EventsConfig", from, to, copy); };
    const auto missions = [&](auto from, auto to) {
        return ProblemWith<EventMissionConfig>("EventMissionsConfig", from, to, copy);
    };
    // The cases share one path: the list is evaluated from left to right, and each message is
    // returned as its own string before the next case overwrites the copy. A change that is
    // accepted gives an empty string, which contains none of the expected texts.
    const std::pair<std::string, std::string_view> cases[] = {
        {events("01.08.2024", "31.02.2024"), "dd.MM.yyyy"},
        {events(R"("eventId": 12)", R"("eventId": 13)"), "no event has the id 12"},
        {events(R"("January")", R"("Smarch")"), "Smarch"},
        {events(R"("maxPlace": 100)", R"("maxPlace": 99)"), "place 100"},
        {missions(R"("MissionToComplete": 1)", R"("MissionToComplete": 2)"), "first badge"},
        {missions(R"("goalValue": 40)", R"("goalValue": 41)"), "no run can complete"},
        {ProblemWith<QuestsConfig>("QuestsConfig", R"("rank": "Gold")", R"("rank": "Silver")", copy), "to Diamond"},
    };
    for (const auto& [problem, expected] : cases) {
        EXPECT_NE(problem.find(expected), std::string::npos) << expected << " in " << problem;
    }
}

}  // namespace Tandwick
