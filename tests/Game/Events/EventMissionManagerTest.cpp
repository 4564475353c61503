/*
 * Follows the missions of a live event from their start through completion and cooldown to the end
 * of the event. The tests work on the stored event state directly and move the clock with SetDate,
 * since starting, expiring and cooling down all depend on the time passed in. A mission is drawn
 * from the pool of the current rank, brought to its goal with CompleteMission, and counted in the
 * event's completedMissions.
 */
#include "Game/Analytics/Analytics.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {

using enum EventMissionTypeId;
using enum EventRankTypeId;

class EventMissionManagerTest : public LiveEventTest {
protected:
    static EventMissionManager& Missions() { return Events().mission; }
    static MissionData& Data() { return *Stored().mission; }

    // Needs an active mission, because it reports that mission's own goal as the progress reached.
    static void CompleteMission() {
        EXPECT_TRUE(
            Missions().SetCurrentProgress(Stored(), Now(), Data().current->missionId, Data().current->goalValue));
    }
};

TEST_F(EventMissionManagerTest, MissionsFollowTheirCooldownsUpThroughTheRanks) {
    // Two missions in Bronze, two in Silver and three in Gold lead up to Diamond. Each round ends
    // with the clock exactly on the cooldown date, at which the next mission may already start.
    for (const EventRankTypeId rank : {Bronze, Bronze, Silver, Silver, Gold, Gold, Gold, Diamond}) {
        EXPECT_TRUE(Missions().TryProcessMissionStart(Stored(), Now()));
        ASSERT_TRUE(Data().hasActive());
        EXPECT_EQ(Data().currentPoolPosition.Key, rank);
        EXPECT_NE(Data().current->missionId, Data().previousMissionId);

        CompleteMission();
        EXPECT_TRUE(Missions().TryProcessEndOfCurrentMission(Stored()));
        // A second call finds nothing left to process, so one completion cannot be counted twice.
        EXPECT_FALSE(Missions().TryProcessEndOfCurrentMission(Stored()));
        EXPECT_FALSE(Missions().TryProcessMissionStart(Stored(), Now())) << "the cooldown holds the next one back";
        EXPECT_FALSE(Data().hasActive());
        SetDate(*Data().nextMissionCooldownDate);
    }
    EXPECT_EQ(Stored().current->completedMissions, 8);
    EXPECT_EQ(Data().rankToShowDuringCooldown, Diamond);
}

TEST_F(EventMissionManagerTest, ThePreviousKindIsSkippedUnlessNothingElseIsLeft) {
    Data().previousMissionId = EVENT_MISSION_TIME;
    // Skipping the previous kind leaves a single candidate, so the outcome does not depend on the
    // draw.
    Data().missionPoolByRank->at(Bronze) = {{EVENT_MISSION_STARS, 5}, {EVENT_MISSION_TIME, 9}};
    EXPECT_TRUE(Missions().TryProcessMissionStart(Stored(), Now()));
    EXPECT_EQ(Data().current->missionId, EVENT_MISSION_STARS);

    Data().missionPoolByRank->at(Bronze) = {{EVENT_MISSION_TIME, 9}};
    // Reaching activeUntil ends the unfinished mission. The next one can start without a cooldown,
    // and the count of completed missions stays at 0.
    SetDate(Data().current->activeUntil);
    EXPECT_TRUE(Missions().TryProcessMissionStart(Stored(), Now()));
    EXPECT_EQ(Data().current->missionId, EVENT_MISSION_TIME);
    EXPECT_EQ(Stored().current->completedMissions, 0);
}

TEST_F(EventMissionManagerTest, ACompletedMissionThatWasNeverShownIsStillCounted) {
    EXPECT_TRUE(Missions().TryProcessMissionStart(Stored(), Now()));
    SetDate({2024, 10, 16, 1});
    CompleteMission();
    EXPECT_EQ(Data().nextMissionCooldownDate, DateTime(2024, 10, 16, 2));
    SetDate({2024, 10, 16, 2});
    // The end of the first mission was never processed by a call of its own, so starting the next
    // one has to count it.
    EXPECT_TRUE(Missions().TryProcessMissionStart(Stored(), Now()));
    EXPECT_EQ(Stored().current->completedMissions, 1);

    CompleteMission();
    PassTheEnd();
    EXPECT_TRUE(MoveEventsOn().shouldShowMissionResultPopup);
    // The second mission was completed but not processed before the event ended. It still goes to
    // the old event, 1 + 1 = 2, while the new event starts from 0.
    EXPECT_EQ(Stored().previous->completedMissions, 2);
    EXPECT_EQ(Stored().current->completedMissions, 0);
}

TEST_F(EventMissionManagerTest, ANewerConfigRebuildsThePoolsAndKeepsTheMission) {
    // The goal of 77 appears nowhere in the new pool, so finding it afterwards proves that the
    // running mission was kept.
    GiveMission(EVENT_MISSION_TIME, 77);
    // Changes a copy, so the manager in use keeps its old version and has nothing to migrate. Only
    // a manager built on the copy sees a newer one.
    auto config = std::make_shared<EventMissionConfig>(Missions().config());
    ++config->version;
    config->rankPools[0].missions = {{EVENT_MISSION_PUMPS, 2}, {EVENT_MISSION_STARS, 5}, {EVENT_MISSION_TIME, 9, true}};
    std::ranges::find(config->missions, EVENT_MISSION_PUMPS, &EventMissionType::missionId)->eventNameToIgnoreInPool = {
        Events().GetActiveConfig()->eventName};

    EXPECT_FALSE(Missions().TryMigrate(Stored(), Events().GetActiveConfig()));
    EXPECT_TRUE(
        EventMissionManager(config, Services::Get<Analytics>()).TryMigrate(Stored(), Events().GetActiveConfig()));
    // Of the three new entries only the stars remain: pumps are ignored for the active event, and
    // the flagged time mission is not taken into the pool either.
    ASSERT_EQ(Data().missionPoolByRank->at(Bronze).size(), 1);
    EXPECT_EQ(Data().missionPoolByRank->at(Bronze)[0].missionId, EVENT_MISSION_STARS);
    EXPECT_EQ(Data().current->goalValue, 77);
}

}  // namespace Tandwick
