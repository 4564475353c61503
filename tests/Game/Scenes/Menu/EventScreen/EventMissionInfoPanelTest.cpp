#include "Game/Scenes/Menu/EventScreen/Mission/EventMissionInfoPanel.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {
namespace {

using enum EventMissionTypeId;
using enum MissionPanelState;

struct PanelCase {
    const char* what;
    int completedMissions;
    bool hasMission;
    int progress;
    bool endProcessed;
    bool cooling;
    MissionPanelState expected;
};

const PanelCase kPanelCases[] = {
    {"every badge earned, whatever runs", 8, true, 0, false, false, Completed},
    {"nothing to show", 0, false, 0, false, false, None},
    {"waiting for the next", 0, false, 0, false, true, Hold},
    {"a mission under way", 0, true, 5, false, false, Active},
    {"a completed one stays until it is counted", 1, true, 20, false, true, Active},
    {"a counted one gives way to the wait", 2, true, 20, true, true, Hold},
};

}  // namespace

using EventMissionInfoPanelTest = LiveEventTest;

TEST_F(EventMissionInfoPanelTest, TheStateFollowsTheMissionAndTheBadgesLeftToEarn) {
    for (const PanelCase& panel : kPanelCases) {
        SCOPED_TRACE(panel.what);
        MissionData& data = *Stored().mission;
        Stored().current->completedMissions = panel.completedMissions;
        data.current.reset();
        if (panel.hasMission) {
            GiveMission(EVENT_MISSION_STARS, 20);
            data.current->progress = panel.progress;
            data.current->isEndProcessed = panel.endProcessed;
        }
        data.nextMissionCooldownDate =
            panel.cooling ? std::optional(Now() + TimeSpan::FromHours(1)) : std::optional<DateTime>();
        EXPECT_EQ(EventMissionInfoPanel::DetermineState(), panel.expected);
    }
}

}  // namespace Tandwick
