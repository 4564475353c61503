#include "Game/Scenes/Shared/Notepad/FallingDoodle.h"

#include "Engine/Core/Random.h"
#include "Game/Levels/LevelInfo.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(FallingDoodle);

namespace {

/// The share of its speed that a doodle keeps in a bounce.
constexpr float kBounciness = 0.35f;
constexpr float kDegreesPerUnitFallen = 9;

}  // namespace

void FallingDoodle::OnCreate() {
    ObjectTracker::Track(*this);
}

void FallingDoodle::OnStart() {
    if (m_gravityScale < 0) {
        m_gravityScale = Random::Range(m_minGravityScale, m_maxGravityScale, RandomStream::Cosmetic);
    }
}

void FallingDoodle::OnUpdate() {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (!level) {
        return;
    }
    const Vec2 from = level->Object().InverseTransformPoint(Object().Position());
    m_velocity += gravity * m_gravityScale * Time::Delta();
    Vec2 to = from + m_velocity * Time::Delta();

    // Only the edge ahead stops it, so it can drop in from outside.
    const Vec2 reach = level->size / 2.0f - m_radius;
    for (const int axis : {0, 1}) {
        const float heading = Sign(m_velocity[axis]);
        if (m_velocity[axis] != 0 && to[axis] * heading > reach[axis]) {
            to[axis] = reach[axis] * heading;
            m_velocity[axis] *= -kBounciness;
        }
    }
    Object().SetPosition(level->Object().TransformPoint(to));
    Object().SetLocalAngle(Object().LocalAngle() + (to.y - from.y) * Sign(to.x) * kDegreesPerUnitFallen);
}

}  // namespace Tandwick
