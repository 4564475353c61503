#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Water;

/// An ornament that rides the surface and touches nothing.
class FloatingDuck final : public Component {
public:
    void SetPaused(bool paused) { m_isPaused = paused; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float m_shakeValue = 0.75f;
    float m_floatAmplitude = 0.2f;
    float m_floatFrequency = 2.0f;
    float m_rotationSmoothSpeed = 2.0f;
    /// The level's when empty.
    Ref<Water> m_water;
    /// Its height above the surface.
    float m_offset = 0.0f;
    Ref<SceneObject> m_visualContainer;

    Vec2 m_initialPosition{};
    float m_currentFrequency = 0.0f;
    bool m_isPaused = false;

    COMPONENT(FloatingDuck, Component,
              (m_shakeValue, m_floatAmplitude, m_floatFrequency, m_rotationSmoothSpeed, m_water, m_offset,
               m_visualContainer))
};

}  // namespace Tandwick
