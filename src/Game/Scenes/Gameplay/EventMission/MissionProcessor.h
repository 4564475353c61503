#pragma once

#include <memory>

#include "Game/Scenes/Gameplay/EventMission/Handlers/BaseMissionHandler.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

struct OnEventLevelCompleted;

/// Tests the player's mission during one try of an event level, posts how it stands as OnMissionStatusChanged, and has
/// the level's notifications tell the player.
/// Until it is given a mission, it does nothing.
class MissionProcessor final : public Component,
                               public ISimulationStepHandler,
                               private IMissionNotificationHandler,
                               private IMissionLevel {
public:
    /// Tests `mission` from here on; its record is kept in `events`, and `player`'s progress gets it once completed.
    void Begin(const EventMission& mission, LiveEventsManager& events, PlayerProgress& player);
    void ProcessSequenceStart();
    /// Before the run forgets the level's result.
    void ProcessRestart(LevelStartReason reason);
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { m_handler.reset(); }

    void ProcessLevelComplete(const OnEventLevelCompleted& event);
    void OnStatusChanged(const OnMissionStatusChanged& status) override;
    std::string LevelName() const override;
    int StarsThisTry() const override;
    float SecondsThisTry() const override;

    std::unique_ptr<BaseMissionHandler> m_handler;

    COMPONENT(MissionProcessor, Component, ())
};

}  // namespace Tandwick
