#pragma once

#include "Engine/Scene/Template.h"

namespace Tandwick {

/// A bubble that wobbles upwards, shrinking until it is gone.
class LogoBubble final : public Component {
public:
    void Init(Vec2 position, float speed, float duration, float scale);

private:
    Task<> Rise(Vec2 start, float speed, float duration, float scale);

    /// Both are relative to the bubble's speed: the wobble's radians a second, and its reach.
    float m_fluctuationSpeed = 0.01f;
    float m_fluctuationHorizontal = 0.2f;

    COMPONENT(LogoBubble, Component, (m_fluctuationSpeed, m_fluctuationHorizontal))
};

/// Lets bubbles rise at random from a horizontal line through its object.
class LogoBubbleSpawner final : public Component {
private:
    void OnUpdate() override;

    Template<LogoBubble> m_bubbleTemplate;
    /// Each is a minimum and a maximum.
    Vec2 m_spawnIntervalVariation;
    Vec2 m_speedVariation;
    Vec2 m_durationVariation;
    Vec2 m_scaleVariation;
    /// How far the line reaches to either side.
    float m_horizontalSize = 0.0f;

    float m_timeTillSpawn = 0.0f;

    COMPONENT(LogoBubbleSpawner, Component,
              (m_bubbleTemplate, m_spawnIntervalVariation, m_speedVariation, m_durationVariation, m_scaleVariation,
               m_horizontalSize))
};

}  // namespace Tandwick
