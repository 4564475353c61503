/*
 * Animates a body's picture from two inputs: the under-water flag, set from outside, and the
 * body's place relative to the drawn surface and the streams. Each frame picks one course: settle
 * back when away from the surface, take up spin under a stream, or float when there is no spin
 * left. Any remaining spin is then applied and slowed. All turning goes through Turn, which
 * gathers it in one angle measured from the initial one.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/FloatingObjectAnimations.h"

#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterSource.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(FloatingObjectAnimations);
REGISTER_PAUSE(FloatingObjectAnimations);

constexpr float kSurfaceDepth = 1.0f;
/// In degrees a sixtieth of a second.
constexpr float kShakeValue = 0.75f;
constexpr float kFloatAmplitude = 0.2f;
constexpr float kFloatFrequency = 2.0f;
constexpr float kSmoothSpeed = 2.0f;
/// In degrees a second: what a stream gives, what it adds at the body's edge, and what is lost each second.
constexpr float kStreamRotationSpeed = 150.0f;
constexpr float kStreamRotationSpeedOffset = 120.0f;
constexpr float kRotationSlowing = 115.0f;
constexpr float kBodyHalfWidth = 1.2f;

}  // namespace

void FloatingObjectAnimations::OnCreate() {
    ObjectTracker::Track(*this);
}

void FloatingObjectAnimations::OnStart() {
    m_water = ObjectTracker::GetAny<Water>();
    m_initialPosition = Object().LocalPosition2D();
    m_initialAngle = Object().LocalAngle();
}

void FloatingObjectAnimations::SetUnderWaterState() {
    m_isUnderWater = true;
    // SetDefaultState leaves this set, so that the picture can still settle after the body has
    // left the water. One that has never been under water is not touched.
    m_wasUnderWater = true;
}

void FloatingObjectAnimations::OnUpdate() {
    // The picture of an eaten candy outlives its body.
    if (m_isPaused || !m_water || !m_root) {
        return;
    }
    const Vec2 body = m_root->Position();
    // A body a unit or more below the drawn surface is treated like one that is out of the water.
    if (!m_isUnderWater || m_water->currentWaterLevel() - body.y >= kSurfaceDepth) {
        if (m_wasUnderWater && m_rotationSpeed < 1.0f) {
            Settle();
        }
    } else if (const std::optional<float> streamX = FindStreamX()) {
        // The lever runs from 0 at the centre to 1 at the edge, so the speed lies between 150 and
        // 270. A stream 0.6 off centre gives 210.
        const float lever = std::abs(*streamX - body.x) / kBodyHalfWidth;
        const float speed = kStreamRotationSpeed + kStreamRotationSpeedOffset * lever;
        m_rotationSpeed = body.x > *streamX ? speed : -speed;
    } else if (m_rotationSpeed == 0.0f) {
        Float();
    }
    if (m_rotationSpeed != 0.0f) {
        Spin();
    }
}

std::optional<float> FloatingObjectAnimations::FindStreamX() const {
    const Vec2 body = m_root->Position();
    const Vec2 reach(kBodyHalfWidth, 0.0f);
    for (const WaterSource& source : ObjectTracker::Get<WaterSource>()) {
        const Vec2 mouth = source.sourcePoint();
        // The stream is a vertical line from the mouth to the body's height, tested against the
        // body's width. The first active source that touches it wins.
        if (source.isActive() &&
            GeometryHelpers::SegmentsIntersectAndTouch(mouth, {mouth.x, body.y}, body - reach, body + reach)) {
            return mouth.x;
        }
    }
    return std::nullopt;
}

void FloatingObjectAnimations::Float() {
    const float blend = Time::Delta() * kSmoothSpeed;
    m_currentFrequency = Lerp(m_currentFrequency, kFloatFrequency, blend);
    const auto wave = static_cast<float>(std::sin(Time::Now() * m_currentFrequency));
    const Vec2 bobbed = m_initialPosition + Vec2(0.0f, kFloatAmplitude * wave);
    Object().SetLocalPosition(Lerp(Object().LocalPosition2D(), bobbed, blend));
    // This is a rate and not an angle, since Turn adds it up. The scaling keeps the rocking even
    // at any frame rate: a frame two steps long turns it twice as far.
    Turn(kShakeValue * wave * Time::Delta() / PHYSICS_STEP_DELTA);
}

void FloatingObjectAnimations::Settle() {
    const float blend = Clamp01(Time::Delta() * kSmoothSpeed);
    m_rotationSpeed = 0.0f;
    // Takes the shorter way round: from 350 degrees it turns on by 10, not back by 350.
    Turn(DeltaAngle(m_targetAngleZ, 0.0f) * blend);
    Object().SetLocalPosition(Lerp(Object().LocalPosition2D(), m_initialPosition, blend));
}

void FloatingObjectAnimations::Spin() {
    Turn(m_rotationSpeed * Time::Delta());
    // Stops exactly at 0 without overshooting, which the comparisons with 0 in OnUpdate rely on.
    // From 150 it takes about 1.3 seconds.
    m_rotationSpeed = MoveTowards(m_rotationSpeed, 0.0f, kRotationSlowing * Time::Delta());
}

void FloatingObjectAnimations::Turn(float degrees) {
    m_targetAngleZ += degrees;
    Object().SetLocalAngle(m_initialAngle + m_targetAngleZ);
}

}  // namespace Tandwick
