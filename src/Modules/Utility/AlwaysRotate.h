#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Spins its object about one of its own axes.
class AlwaysRotate final : public Component {
public:
    enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, None, X, Y, Z)

private:
    void OnLateUpdate() override;

    Axis m_axis = Axis::Z;
    /// Degrees per second.
    float m_rotationSpeed = 90.0f;

    COMPONENT(AlwaysRotate, Component, (m_axis, m_rotationSpeed))
};

}  // namespace Tandwick
