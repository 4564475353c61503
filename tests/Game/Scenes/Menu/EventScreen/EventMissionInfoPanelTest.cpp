/*
 * Covers the mission panel on the event screen in two parts. A table checks the static choice of
 * state from stored data and the time, with no panel involved; then a spawned panel shows when
 * that state is drawn again. Both work on the fixture's stored event, which the tests edit in
 * place.
 */
#include "Engine/Text/TextElement.h"
#include "Game/Scenes/Menu/EventScreen/Mission/EventMissionInfoPanel.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {
namespace {

using enum EventMissionTypeId;
using enum MissionPanelState;

// `progress` counts towards the goal of 20 set in the test, and `endProcessed` says whether a
// mission's end has been counted. `expired` comes last with a default, so only the rows that need
// it name it.
struct PanelCase {
    const char* what;
    int completedMissions;
    bool hasMission;
    int progress;
    bool endProcessed;
    bool cooling;
    MissionPanelState expected;
    bool expired = false;
};

// Once the end is counted and the wait is over, progress decides: 5 of 20 goes on as Active, 20 of
// 20 is Hold. An expired mission that has been counted is Hold even at 5.
const PanelCase kPanelCases[] = {
    {"every badge earned, whatever runs", 8, true, 0, false, false, Completed},
    {"nothing to show", 0, false, 0, false, false, None},
    {"waiting for the next", 0, false, 0, false, true, Hold},
    {"a mission under way", 0, true, 5, false, false, Active},
    {"a completed one stays until it is counted", 1, true, 20, false, true, Active},
    {"a counted one gives way to the wait", 2, true, 20, true, true, Hold},
    {"a counted one short of its goal runs on once the wait is over", 2, true, 5, true, false, Active},
    {"a counted one at its goal waits once the wait is over", 2, true, 20, true, false, Hold},
    {"one that ran out uncounted is shown until the next", 2, true, 5, false, false, Active, true},
    {"one that ran out and was counted gives way", 2, true, 5, true, false, Hold, true},
};

}  // namespace

using EventMissionInfoPanelTest = LiveEventTest;

TEST_F(EventMissionInfoPanelTest, TheStateFollowsTheMissionAndTheBadgesLeftToEarn) {
    for (const PanelCase& panel : kPanelCases) {
        SCOPED_TRACE(panel.what);
        MissionData& data = *Stored().mission;
        Stored().current->completedMissions = panel.completedMissions;
        // The stored data outlives a row, so the last mission is cleared first; otherwise a row
        // without one would inherit it.
        data.current.reset();
        if (panel.hasMission) {
            GiveMission(EVENT_MISSION_STARS, 20);
            data.current->progress = panel.progress;
            data.current->isEndProcessed = panel.endProcessed;
            if (panel.expired) {
                data.current->activeUntil = Now() - TimeSpan::FromMinutes(1);
            }
        }
        data.nextMissionCooldownDate =
            panel.cooling ? std::optional(Now() + TimeSpan::FromHours(1)) : std::optional<DateTime>();
        EXPECT_EQ(EventMissionInfoPanel::DetermineState(Events().mission, Stored(), Now()), panel.expected);
    }
}

TEST_F(EventMissionInfoPanelTest, TheSameStateIsNotDrawnAgainButTheMissionAfterOneThatRanOutIs) {
    SceneObject& board = Spawn(R"({"Canvas": {}, "children": [{"name": "Panel", "template": "Events/MissionPanel"}]})");
    EventMissionInfoPanel& panel = *board.Find("Panel")->Get<EventMissionInfoPanel>();
    panel.Init(Services::Get<PlayerProgress>(), Events().mission);
    const auto description = [&] { return board.FindInChildren("Description")->Get<TextElement>()->text; };
    GiveMission(EVENT_MISSION_STARS, 20);
    // One second is enough for the checks below, which run 0.2 s in all, and is passed by the jump
    // of two seconds later on.
    Stored().mission->current->activeUntil = Now() + TimeSpan::FromSeconds(1);
    panel.Set(Now());
    RunSeconds(0.1f);
    EXPECT_EQ(description(), "Collect at least 20 stars in one run");
    EXPECT_TRUE(board.FindInChildren("Active")->IsActiveInHierarchy());
    EXPECT_FALSE(board.FindInChildren("Hold")->IsActiveInHierarchy());

    // Changes the goal behind the panel's back. The state is still Active, so Set leaves the text
    // at 20.
    Stored().mission->current->goalValue = 30;
    panel.Set(Now());
    RunSeconds(0.1f);
    EXPECT_EQ(description(), "Collect at least 20 stars in one run");

    // It runs out while the screen is open, and the next is given at once, in the same state.
    SetDate(Now() + TimeSpan::FromSeconds(2));
    // Set is not called this time: the panel has to notice the new mission by itself while frames
    // run.
    RunSeconds(0.1f);
    ASSERT_TRUE(Stored().mission->current);
    EXPECT_GT(Stored().mission->current->activeUntil, Now());
    EXPECT_EQ(EventMissionInfoPanel::DetermineState(Events().mission, Stored(), Now()), MissionPanelState::Active);
    // Only a different text is asked for, since the test does not fix which mission comes next.
    EXPECT_NE(description(), "Collect at least 20 stars in one run");
}

}  // namespace Tandwick
