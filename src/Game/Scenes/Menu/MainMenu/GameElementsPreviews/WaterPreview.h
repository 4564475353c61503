#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/BaseWaterParticle.h"

namespace Tandwick {

class WaterWaveUI;

/// A bubble in the water of a miniature. Its parent lies on the surface, two levels below the water's picture.
class UIWaterBubble final : public BaseWaterParticle {
public:
    /// Makes it dwindle where it is, as if the surface were just above it.
    void Hide();

private:
    void OnCreate() override;
    void SetPosition(Vec3 position) override;
    float DistanceToSurface(Vec2 position) const override;

    /// The seconds in which it grows to its size.
    float m_appearTime = 2.0f;
    /// How far below the middle of the card it may start.
    float m_startDepth = 600.0f;

    float m_hidingLevel = 0.0f;

    COMPONENT(UIWaterBubble, BaseWaterParticle, (m_appearTime, m_startDepth))
};

/// The water of a miniature, which ripples and bubbles while its card is focused.
class WaterPreview final : public Component {
public:
    void OnElementFocused(bool value);

private:
    void OnUpdate() override;

    std::vector<Template<UIWaterBubble>> m_bubbleParticles;
    Ref<SceneObject> m_bubblesContainer;
    /// The least and the most seconds between two bubbles.
    Vec2 m_bubblesSpawnDelayRandom{0.8f, 1.2f};
    std::vector<Ref<WaterWaveUI>> m_waves;

    float m_spawnDelay = 0.0f;
    bool m_focused = false;

    COMPONENT(WaterPreview, Component, (m_bubbleParticles, m_bubblesContainer, m_bubblesSpawnDelayRandom, m_waves))
};

}  // namespace Tandwick
