#pragma once

#include "Game/Scenes/Gameplay/EventMission/Handlers/BaseMissionHandler.h"

namespace Tandwick {

/// Every star of every level.
class CollectAllStarsMissionHandler final : public BaseMissionHandler {
    void ProcessSequenceRestart(LevelStartReason) override;
    void ProcessNextLevelTransition() override;
    void ProcessSequenceEnd() override;
};

/// At least so many stars by the end of the run.
class CollectStarsAtLeastHandler final : public BaseMissionHandler {
    void ProcessSequenceRestart(LevelStartReason) override;
    void ProcessSequenceEnd() override;
};

/// How the stars of a run must compare with the goal.
enum class MissionCompleteConditionType { LessThanOrEqualTo, EqualTo };

/// At most, or exactly, so many stars. One star too many fails it on the spot.
class CollectStarsMissionHandler final : public BaseMissionHandler {
public:
    explicit CollectStarsMissionHandler(MissionCompleteConditionType conditionType) : m_conditionType(conditionType) {}

private:
    void Process() override;
    void ProcessSequenceRestart(LevelStartReason) override;
    void ProcessNextLevelTransition() override;
    void ProcessSequenceEnd() override;

    int StarsOfOtherLevels() const;
    /// Whether the goal can be met with so many stars in hand and at most so many still to come.
    bool CanBeMet(int stars, int starsToCome) const;

    MissionCompleteConditionType m_conditionType;
};

}  // namespace Tandwick
