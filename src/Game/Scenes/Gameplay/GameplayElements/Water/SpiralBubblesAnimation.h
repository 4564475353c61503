#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class SpriteRenderer;

/// Winds its object in towards its parent's origin.
class SpiralMovement final : public Component {
public:
    /// From a random angle, at so many radians a second.
    void StartSpiral(float radius, float speed);
    void SetPaused(bool paused) { m_isPaused = paused; }

private:
    void OnUpdate() override;

    void Place();

    /// How fast the radius shrinks, in units a second.
    float m_spiralTightness = 1.0f;

    float m_angle = 0.0f;
    float m_currentRadius = 0.0f;
    float m_speed = 0.0f;
    bool m_isPaused = false;

    COMPONENT(SpiralMovement, Component, (m_spiralTightness))
};

/// A bubble on its way down a plughole.
class WaterSuctionBubble final : public Component {
public:
    void Appear(float radius, float speed, float scale, float alpha);
    /// It is destroyed at the end, not kept, since a whirlpool spawns a new one for each that arrives.
    void Disappear(bool fast);
    void SetPaused(bool paused);

private:
    void AnimateTo(float scale, float alpha, float seconds);

    Ref<SpiralMovement> m_spiralMovement;
    Ref<SpriteRenderer> m_spriteRenderer;
    float m_showDuration = 0.0f;
    float m_destroyDuration = 0.0f;
    float m_fastDestroyDuration = 0.1f;

    Tween m_sequence;

    COMPONENT(WaterSuctionBubble, Component,
              (m_spiralMovement, m_spriteRenderer, m_showDuration, m_destroyDuration, m_fastDestroyDuration))
};

/// Keeps a swarm of bubbles spiralling into its object, with a new one for each that arrives.
class SpiralBubblesAnimation final : public Component {
public:
    void StartAnimation();
    void StopAnimation();
    void SetPaused(bool paused);

private:
    void OnUpdate() override;

    WaterSuctionBubble& Spawn(float radius);

    Template<WaterSuctionBubble> m_bubbleTemplate;
    float m_radius = 1.0f;
    int m_minBubblesCount = 0;
    int m_maxBubblesCount = 0;
    float m_minBubbleScale = 1.0f;
    float m_maxBubbleScale = 1.0f;
    float m_minBubbleSpeed = 1.0f;
    float m_maxBubbleSpeed = 1.0f;
    /// From the centre, in this object's units as the radius is, so that both shrink with the level.
    float m_deadDistance = 0.0f;
    float m_bubblesAlpha = 1.0f;

    std::vector<Ref<WaterSuctionBubble>> m_activeBubbles;
    bool m_isPaused = false;

    COMPONENT(SpiralBubblesAnimation, Component,
              (m_bubbleTemplate, m_radius, m_minBubblesCount, m_maxBubblesCount, m_minBubbleScale, m_maxBubbleScale,
               m_minBubbleSpeed, m_maxBubbleSpeed, m_deadDistance, m_bubblesAlpha))
};

}  // namespace Tandwick
