#pragma once

#include <span>

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class LightStarAnimation;
class Star;

/// Marks a body that collects stars.
class StarCollector final : public ElementTarget<StarCollector> {
public:
    /// In level space.
    Vec2 LocalPosition() const { return m_body ? point().position : Object().LocalPosition2D(); }

    COMPONENT(StarCollector, Component, ())
};

/// Posted just before the star is destroyed.
struct OnStarCollected {
    Ref<Star> star;
    Ref<StarCollector> starCollector;
};

/// A star, which the first collector to come within its radius takes.
class Star final : public Component {
public:
    /// Its number in the level, given when the level starts.
    int starId = -1;
    /// Raised before OnStarCollected is posted.
    Signal<> onStarCollected;

    float collectRadius() const { return m_collectRadius; }

    /// A disabled star, such as one collected in an earlier try, is hidden and cannot be collected.
    bool disabled() const { return m_disabled; }
    void SetDisabled(bool disabled);
    /// Nor can one that no night light shines on.
    bool darkened() const { return m_darkened; }
    void SetDarkened(bool darkened);

    void SetPaused(bool paused);
    /// Steps every star, in the order they are tracked.
    static void StepAll(float delta);

private:
    struct CollectorAt {
        StarCollector* collector;
        Vec2 position;
    };

    void OnCreate() override;
    /// Is taken by the first of the collectors that is within reach, and says whether it was.
    bool TryCollect(std::span<const CollectorAt> collectors);
    void CollectBy(StarCollector& collector);

    Ref<SceneObject> m_visuals;
    float m_collectRadius = 1.0f;
    Ref<LightStarAnimation> m_lightStarAnimation;

    bool m_darkened = false;
    bool m_disabled = false;

    COMPONENT(Star, Component, (m_visuals, m_collectRadius, m_lightStarAnimation))
};

}  // namespace Tandwick
