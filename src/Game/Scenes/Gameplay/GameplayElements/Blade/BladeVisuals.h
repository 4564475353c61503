#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Blade;

/// Spins its object, the blade's picture, and the faster the faster the blade travels.
class BladeVisuals final : public Component {
    void OnLateUpdate() override;

    void Spin(float distanceMoved, float seconds);

    Ref<Blade> m_blade;
    bool m_clockwiseRotation = false;
    /// Degrees for each unit travelled.
    float m_velocityToRotationRatio = 1.0f;
    float m_minRotationPerSecond = 0.0f;
    float m_smoothTime = 0.1f;

    float m_accumulatedRotation = 0.0f;
    std::optional<Vec2> m_lastPosition;
    float m_animationVelocity = 0.0f;

    COMPONENT(BladeVisuals, Component,
              (m_blade, m_clockwiseRotation, m_velocityToRotationRatio, m_minRotationPerSecond, m_smoothTime))
};

}  // namespace Tandwick
