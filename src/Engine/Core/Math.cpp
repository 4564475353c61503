/*
 * The larger helpers for numbers, angles, vectors and rotations. The angle functions build on
 * Repeat and DeltaAngle to take the short way round, and the Vec2 and Vec3 overloads share
 * templates. Lengths that are zero or tiny are handled before dividing, so that no NaN spreads
 * from them. Apart from the velocity that SmoothDamp updates for its next call, no state is kept.
 */
#include "Engine/Core/Math.h"

#include <limits>

namespace Tandwick {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vector(0.0f);
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxDistance) {
    const Vector offset = target - current;
    const float distance = glm::length(offset);
    // The test for zero matters when maxDistance is negative: the second test then fails, and 0 /
    // 0 below would give NaN.
    if (distance == 0.0f || distance <= maxDistance) {
        return target;
    }
    return current + offset / distance * maxDistance;
}

}  // namespace

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor lets two zeros count as equal, since the comparison is strict and their
    // relative tolerance is 0.
    return std::abs(a - b) < std::max(relative, 8.0f * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) is -30 + 1 * 360 = 330. The clamp catches rounding at the ends, so the
    // result can be `length` itself.
    return length > 0.0f ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

float PingPong(float value, float length) {
    // PingPong(7, 5) repeats 7 within 10, lies 2 from the middle and gives 3.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float pull = (velocity + frequency * offset) * deltaTime;
    // The exact solution for a critically damped spring rather than an approximation by steps, so
    // it stays stable at long frame times.
    const float nextOffset = (offset + pull) * decay;
    // A change of sign means the target was passed, so the value stops there.
    if (offset * nextOffset < 0.0f) {
        velocity = 0.0f;
        return target;
    }
    velocity = (velocity - frequency * pull) * decay;
    return target + nextOffset;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, so the turn is -20. Exactly half a turn stays +180.
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    // Comparing squares saves a root for short vectors and keeps a zero vector away from the
    // division.
    return SqrLength(v) > maxLength * maxLength ? v / Length(v) * maxLength : v;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return StepTowards(current, target, maxDistance);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return StepTowards(current, target, maxDistance);
}

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = Direction(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}

float Angle(Vec2 from, Vec2 to) {
    return std::abs(SignedAngle(from, to));
}

float SignedAngle(Vec2 from, Vec2 to) {
    // Dot and cross are the cosine and sine of the turn, both scaled by the same two lengths, so
    // atan2 needs no unit vectors.
    const Vec2 turn(Dot(from, to), Cross(from, to));
    return turn == Vec2(0.0f) ? 0.0f : AngleOf(turn);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    // A turn in the plane of the screen needs only the roll, which saves two products.
    if (degrees.x == 0.0f && degrees.y == 0.0f) {
        return roll;
    }
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    const float sinPitch = Clamp(-m[2][1], -1.0f, 1.0f);
    // At a pitch of 90 degrees either way, yaw and roll turn about the same axis. Roll is then set
    // to 0 and yaw takes the whole turn: the same rotation, though perhaps not the angles it was
    // made from.
    const bool looksStraightUpOrDown = std::abs(sinPitch) > 0.99999f;
    const float yaw = looksStraightUpOrDown ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float roll = looksStraightUpOrDown ? 0.0f : std::atan2(m[0][1], m[1][1]);
    // Repeat may return 360 itself after rounding; fmod makes that 0.
    const auto wrapped = [](float radians) { return std::fmod(Repeat(radians * kRadToDeg, 360.0f), 360.0f); };
    return {wrapped(std::asin(sinPitch)), wrapped(yaw), wrapped(roll)};
}

}  // namespace Tandwick
