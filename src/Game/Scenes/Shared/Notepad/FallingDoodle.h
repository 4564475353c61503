#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// A doodle that has come loose: it falls the way that gravity points, and bounces to rest at the level's edge.
class FallingDoodle final : public Component {
public:
    /// Along the world's axes. Whoever turns gravity over tells every tracked doodle.
    Vec2 gravity{0, -30};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// A negative one is drawn at random between the next two.
    float m_gravityScale = -1;
    float m_minGravityScale = 0.6f;
    float m_maxGravityScale = 1.3f;
    float m_radius = 0.8f;
    /// In the level's space.
    Vec2 m_velocity{0};

    COMPONENT(FallingDoodle, Component, (m_gravityScale, m_minGravityScale, m_maxGravityScale, m_radius))
};

}  // namespace Tandwick
