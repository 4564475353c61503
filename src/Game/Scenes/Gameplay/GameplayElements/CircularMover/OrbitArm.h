#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class CircularMovingObject;
class SpriteRenderer;

/// The arm that seems to carry a circling parent: a sliced sprite from the circle's centre to it.
class OrbitArm final : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;

    /// On a child, with its pivot at its left end.
    Ref<SpriteRenderer> m_arm;
    Ref<CircularMovingObject> m_mover;

    COMPONENT(OrbitArm, Component, (m_arm))
};

}  // namespace Tandwick
