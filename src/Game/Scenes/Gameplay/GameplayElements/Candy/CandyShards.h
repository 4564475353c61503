#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Throws the bodies under it apart: what is left of a broken candy.
class CandyShards final : public Component {
    void OnEnable() override;

    /// The least and the most, in units a step.
    Vec2 m_horizontalSpeedRange{};
    Vec2 m_verticalSpeedRange{};

    COMPONENT(CandyShards, Component, (m_horizontalSpeedRange, m_verticalSpeedRange))
};

}  // namespace Tandwick
