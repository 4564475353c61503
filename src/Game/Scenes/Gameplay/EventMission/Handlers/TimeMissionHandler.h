#pragma once

#include "Game/Scenes/Gameplay/EventMission/Handlers/BaseMissionHandler.h"

namespace Tandwick {

/// The whole run within so many seconds. Tries that were given up do not count.
class TimeMissionHandler final : public BaseMissionHandler {
    void ProcessSequenceStart() override;
    void Process() override;
    void ProcessSequenceRestart(LevelStartReason) override;
    void ProcessNextLevelTransition() override { m_isLevelWon = true; }
    void ProcessSequenceEnd() override;

    bool IsOverGoal(float seconds) const { return seconds > static_cast<float>(goal()); }

    float m_earlierLevelsSeconds = 0.0f;
    /// The level's clock runs on through the celebration.
    bool m_isLevelWon = false;
};

}  // namespace Tandwick
