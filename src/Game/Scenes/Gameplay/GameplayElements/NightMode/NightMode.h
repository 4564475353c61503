#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class LightStarSoundPlayer;
class NightLight;
class Star;

/// Makes its level a night level: the page is dark, and a star can be collected only while a light shines on it.
class NightMode final : public Component, public ISimulationStepHandler {
public:
    /// The first light that reaches the star, if any does.
    static Ref<NightLight> IsStarInLight(const Star& star);

    bool isPresent() const { return m_isPresent; }
    /// Lets night fall.
    void Initialize();

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnStart() override { m_isPresent = true; }

    void UpdateStar(Star& star);

    Ref<LightStarSoundPlayer> m_lightStarSoundPlayer;

    /// Night waits for the level's picture to be taken.
    bool m_isScreenshotCreated = false;
    bool m_isPresent = false;

    COMPONENT(NightMode, Component, (m_lightStarSoundPlayer))
};

}  // namespace Tandwick
