#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Tells an object of the level when the intro's pencil has drawn past it.
class PencilPositionDependency final : public Component {
public:
    /// Once true it stays so.
    bool pencilPositionPassed() const { return m_pencilPositionPassed; }

private:
    void OnUpdate() override;

    /// How far below the object the pencil must have come.
    float m_comparingPositionOffset = 0.0f;
    bool m_pencilPositionPassed = false;

    COMPONENT(PencilPositionDependency, Component, (m_comparingPositionOffset))
};

}  // namespace Tandwick
