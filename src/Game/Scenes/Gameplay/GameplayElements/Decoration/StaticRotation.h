#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Keeps its object turned as it woke, however its parents turn: for shadows and highlights.
class StaticRotation final : public Component {
    void OnCreate() override { m_startRotation = Object().Rotation(); }
    void OnUpdate() override { Object().SetRotation(m_startRotation); }
    /// After whatever turns the parents.
    int UpdateOrder() const override { return 1000; }

    Quat m_startRotation{};

    COMPONENT(StaticRotation, Component, ())
};

}  // namespace Tandwick
