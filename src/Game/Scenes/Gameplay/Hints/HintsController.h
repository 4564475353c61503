#pragma once

#include "Game/Scenes/Gameplay/Hints/HintLevelRecord.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class Candy;
class HintsPlayer;
class HintsRecorder;
struct OnStarCollected;

/// What the simulation and the elements know of hints: whether one is played or recorded, and where to report what a
/// recording must hold. It is the first thing that is stepped.
class HintsController final : public Component, public ISimulationStepHandler {
public:
    bool playing() const;
    bool recording() const;
    bool active() const { return playing() || recording(); }

    void SimulationStep(float delta) override;

    // These do nothing unless a hint is being recorded.
    void OnGravitySwitched();
    void OnAttractorEnabled();
    void OnRopeCut(int rope, int link);
    void OnWaterLevelChanged(float level);
    void OnCustomCollision(Vec2 impulse);
    void RecordNightLightsPositions(std::vector<HintLevelRecord::NightLightRecord> nightLights);

private:
    void OnCreate() override;
    void OnEnable() override;

    void HandleStarCollected(const OnStarCollected&);
    /// The candy whose way is recorded: a whole one, or else the left piece.
    Ref<Candy> FindCandy();

    Ref<HintsPlayer> m_player;
    Ref<HintsRecorder> m_recorder;
    Ref<Candy> m_candy;

    COMPONENT(HintsController, Component, (m_player, m_recorder))
};

}  // namespace Tandwick
