/*
 * Keeps an ornament at the drawn water level plus an offset, while its picture bobs and rocks on
 * one shared sine wave. The object's own x and z stay as they are, and without water nothing
 * moves.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/FloatingDuck.h"

#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"

namespace Tandwick {

REGISTER_COMPONENT(FloatingDuck);
REGISTER_PAUSE(FloatingDuck);

void FloatingDuck::OnCreate() {
    ObjectTracker::Track(*this);
}

void FloatingDuck::OnStart() {
    if (!m_water) {
        m_water = ObjectTracker::GetAny<Water>();
    }
    // The bobbing is measured from this rest position, so it is read before OnUpdate first moves
    // the picture.
    m_initialPosition = m_visualContainer->LocalPosition2D();
}

void FloatingDuck::OnUpdate() {
    if (m_isPaused || !m_water) {
        return;
    }
    const float blend = Time::Delta() * m_rotationSmoothSpeed;
    m_currentFrequency = Lerp(m_currentFrequency, m_floatFrequency, blend);
    const auto wave = static_cast<float>(std::sin(Time::Now() * m_currentFrequency));
    const Vec2 bobbed = m_initialPosition + Vec2(0.0f, m_floatAmplitude * wave);
    m_visualContainer->SetLocalPosition(Lerp(m_visualContainer->LocalPosition2D(), bobbed, blend));
    m_visualContainer->SetLocalAngle(m_shakeValue * wave);

    Vec3 position = Object().Position();
    position.y = m_water->currentWaterLevel() + m_offset;
    Object().SetPosition(position);
}

}  // namespace Tandwick
