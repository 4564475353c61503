#pragma once

#include "Game/Events/Missions/EventMissionManager.h"

namespace Tandwick {

/// How the mission stands, for the player to be told. A level's MissionProcessor posts these.
struct OnMissionStatusChanged {
    EventMission mission;
    MissionSequenceState state = MissionSequenceState::Active;
    bool ignoreSound = false;
};

/// Where a mission's handler sends its reports.
class IMissionNotificationHandler {
public:
    virtual ~IMissionNotificationHandler() = default;

    virtual void OnStatusChanged(const OnMissionStatusChanged& status) = 0;
};

}  // namespace Tandwick
