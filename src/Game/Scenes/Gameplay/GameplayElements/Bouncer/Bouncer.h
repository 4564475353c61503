#pragma once

#include <array>
#include <utility>
#include <vector>

#include "Game/Scenes/Gameplay/GameplayElements/Slider/SliderWithObject.h"

namespace Tandwick {

class BouncerTarget;

/// A rectangular pad that throws back every target that crosses one of its surfaces from outside.
class Bouncer final : public Component, public ISimulationStepHandler {
public:
    /// With the outward normal of the side that was hit, in the pad's frame: (0, 1) is the front.
    Signal<BouncerTarget&, Vec2> onBounced;
    Signal<bool> onBouncingEnabledChanged;

    bool bouncingEnabled() const { return m_bouncingEnabled; }
    void SetBouncingEnabled(bool enabled);
    float surfaceWidth() const { return m_surfaceWidth; }
    /// In level space, clockwise from the front's left end.
    const std::array<Vec2, 4>& corners() const { return m_corners; }

    /// Bounces a target whose move, given in the pad's frame, enters the pad. Says whether it did.
    bool BounceInRelativeCoordinates(BouncerTarget& target, Vec2 from, Vec2 to);

    void SimulationStep(float delta) override;

private:
    /// Where a target was in the previous step. Judging its move in the pad's frame lets a moving pad hit it.
    struct Sighting {
        Vec2 position{};
        Vec2 relativePosition{};
    };

    void OnCreate() override;

    void UpdateCorners(Vec2 center);
    /// From the pad's frame to level space.
    Vec2 ToLevelDirection(Vec2 direction) const { return m_right * direction.x + m_up * direction.y; }

    /// These three are scaled with the object. The offsets are along its up axis.
    float m_surfaceWidth = 0.0f;
    float m_surfaceOffset = 0.0f;
    float m_backSurfaceOffset = 0.0f;
    /// In units a step.
    float m_minBounceSpeed = 0.25f;
    /// The share of the crossing speed that is given back.
    float m_bounceCoefficient = 0.66f;
    bool m_sideBounce = true;

    Ref<MaterialPointAttached> m_pointAttached;
    std::array<Vec2, 4> m_relativeCorners{};
    std::array<Vec2, 4> m_corners{};
    Vec2 m_right{};
    Vec2 m_up{};
    using Sightings = std::vector<std::pair<Ref<BouncerTarget>, Sighting>>;
    /// One for each target seen, in the order it was first seen: a pad sees few, and a list is quickest to search.
    Sightings m_sightings;
    bool m_bouncingEnabled = true;

    COMPONENT(Bouncer, Component,
              (m_surfaceWidth, m_surfaceOffset, m_backSurfaceOffset, m_minBounceSpeed, m_bounceCoefficient,
               m_sideBounce))
};

using SliderWithBouncer = SliderWithObject<Bouncer>;

}  // namespace Tandwick
