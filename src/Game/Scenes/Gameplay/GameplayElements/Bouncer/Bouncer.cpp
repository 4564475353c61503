/*
 * Bounces targets off the sides of a rectangle that may itself move and turn. Each step converts
 * every target's position to the bouncer's own axes and compares it with the sighting kept from
 * the step before; a path that crosses a side from outside is a bounce. OnCreate sets up the
 * corners in those axes, and UpdateCorners gives their places in the level.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"

#include <algorithm>

#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerTarget.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(Bouncer);
REGISTER_STEP(Bouncer);
REGISTER_COMPONENT(SliderWithBouncer);
REGISTER_STEP(SliderWithBouncer);

/// A target that was moved this far between two steps has jumped, and crossed nothing on the way.
constexpr float kJumpDistance = 1.0f;

// Corners are indices into m_relativeCorners, which runs front left, front right, back right, back
// left. The normal points out of the rectangle.
struct Side {
    int firstCorner;
    int secondCorner;
    Vec2 normal;
};

/// Front, back, left and right: a move across a corner is bounced by the first of them.
const Side kSides[] = {{0, 1, {0, 1}}, {2, 3, {0, -1}}, {3, 0, {-1, 0}}, {1, 2, {1, 0}}};

}  // namespace

void Bouncer::OnCreate() {
    ObjectTracker::Track(*this);
    const Vec2 scale = Object().LocalScale();
    const float halfWidth = scale.x * m_surfaceWidth / 2.0f;
    const float front = scale.y * m_surfaceOffset;
    const float back = scale.y * m_backSurfaceOffset;
    m_relativeCorners = {{{-halfWidth, front}, {halfWidth, front}, {halfWidth, back}, {-halfWidth, back}}};
    m_pointAttached = Object().Get<MaterialPointAttached>();
    if (m_pointAttached) {
        UpdateCorners(m_pointAttached->InitialPosition());
    }
}

void Bouncer::SetBouncingEnabled(bool enabled) {
    // Raises the signal for a real change only.
    if (std::exchange(m_bouncingEnabled, enabled) != enabled) {
        onBouncingEnabledChanged.Emit(enabled);
    }
}

void Bouncer::UpdateCorners(Vec2 center) {
    const LevelSpace::Axes axes = LevelSpace::AxesOf(Object());
    m_right = axes.right;
    m_up = axes.up;
    std::ranges::transform(m_relativeCorners, m_corners.begin(),
                           [&](Vec2 corner) { return center + ToLevelDirection(corner); });
}

void Bouncer::SimulationStep(float) {
    if (!m_pointAttached) {
        return;
    }
    const Vec2 center = m_pointAttached->Point().position;
    UpdateCorners(center);
    for (BouncerTarget& target : ObjectTracker::Get<BouncerTarget>()) {
        const Vec2 position = target.point().position;
        // In these axes the bouncer's own motion counts as well: if it moves up by 2 towards a
        // resting target 1 above its centre, the target goes from 1 to -1 and crosses a front at
        // 0.
        const Vec2 relative{Dot(m_right, position - center), Dot(m_up, position - center)};
        const Ref<BouncerTarget> seen = target;
        auto entry = std::ranges::find(m_sightings, seen, &Sightings::value_type::first);
        const bool isNew = entry == m_sightings.end();
        // A target seen for the first time is only recorded, as it has no earlier position to draw
        // a path from.
        if (isNew) {
            entry = m_sightings.insert(entry, {seen, {}});
        }
        // Replaced on every step, even when no bounce is tested, so that the next path starts from
        // here.
        const Sighting last = std::exchange(entry->second, {position, relative});
        // A target that moved normally has its old position close to where it was last seen. A
        // larger gap means that it was placed elsewhere, and the line between the two is no real
        // path.
        const bool hasTravelled = !isNew && Distance(last.position, target.point().oldPosition) < kJumpDistance;
        if (hasTravelled && !BounceInRelativeCoordinates(target, last.relativePosition, relative)) {
            target.SetOutsideBounce();
        }
    }
}

bool Bouncer::BounceInRelativeCoordinates(BouncerTarget& target, Vec2 from, Vec2 to) {
    if (!m_bouncingEnabled) {
        return false;
    }
    // Without side bounce only the front and back are tested.
    for (const Side& side : std::span(kSides).first(m_sideBounce ? 4 : 2)) {
        const Vec2 start = m_relativeCorners[side.firstCorner];
        const Vec2 end = m_relativeCorners[side.secondCorner];
        // The start must lie outside this side, so a target that leaves from within is let
        // through.
        if (Dot(side.normal, from - start) > 0.0f && GeometryHelpers::SegmentsIntersect(from, to, start, end)) {
            const float speed = Dot(side.normal, from - to);
            // The approach speed plus the rebound, which has a lower limit. At a speed of 0.5 with
            // a minimum of 0.2, a coefficient of 0.8 gives 0.5 + 0.4 = 0.9, and one of 0.1 gives
            // 0.5 + 0.2 = 0.7.
            const float change = speed + std::max(speed * m_bounceCoefficient, m_minBounceSpeed);
            target.Bounce(ToLevelDirection(side.normal) * -change);
            onBounced.Emit(target, side.normal);
            return true;
        }
    }
    return false;
}

}  // namespace Tandwick
