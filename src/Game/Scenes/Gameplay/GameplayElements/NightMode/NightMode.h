#pragma once

#include <span>

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class LightStarSoundPlayer;
class NightLight;
class Star;

/// Makes its level a night level: the page is dark, and a star can be collected only while a light shines on it.
class NightMode final : public Component, public ISimulationStepHandler {
public:
    /// A light and where it is.
    struct LightAt {
        NightLight* light;
        Vec2 position;
    };

    /// The first of the lights that reaches the star, if any does.
    static NightLight* IsStarInLight(const Star& star, std::span<const LightAt> lights);

    bool isPresent() const { return m_isPresent; }
    /// Lets night fall.
    void Initialize();

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnStart() override { m_isPresent = true; }

    void UpdateStar(Star& star, std::span<const LightAt> lights);

    Ref<LightStarSoundPlayer> m_lightStarSoundPlayer;

    /// Night waits for the level's picture to be taken.
    bool m_isScreenshotCreated = false;
    bool m_isPresent = false;

    COMPONENT(NightMode, Component, (m_lightStarSoundPlayer))
};

}  // namespace Tandwick
