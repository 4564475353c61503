/*
 * Turns the distance the blade covers in each frame into a smoothed spin.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Blade/BladeVisuals.h"

#include "Game/Scenes/Gameplay/GameplayElements/Blade/Blade.h"

namespace Tandwick {

REGISTER_COMPONENT(BladeVisuals);

void BladeVisuals::OnLateUpdate() {
    const Vec2 position = m_blade->materialPoint().position;
    // The first frame has no earlier position to measure from.
    if (m_lastPosition && Time::Delta() > 0.0f) {
        Spin(Distance(*m_lastPosition, position), Time::Delta());
    }
    m_lastPosition = position;
}

void BladeVisuals::Spin(float distanceMoved, float seconds) {
    // The larger of the two, not their sum, so a blade at rest still turns at the minimum rate.
    const float turn = std::max(distanceMoved * m_velocityToRotationRatio, m_minRotationPerSecond * seconds);
    m_accumulatedRotation = std::fmod(m_accumulatedRotation + (m_clockwiseRotation ? -turn : turn), 360.0f);
    const float angle = Repeat(Object().LocalAngle(), 360.0f);
    // Puts the target on the near side of the full circle: from 350 to 10 it becomes 370, and the
    // blade does not spin back.
    const float target = angle + DeltaAngle(angle, m_accumulatedRotation);
    Object().SetLocalAngle(SmoothDamp(angle, target, m_animationVelocity, m_smoothTime, seconds));
}

}  // namespace Tandwick
