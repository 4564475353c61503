#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Candy;

/// Breaks a candy that has left the level by more than a margin, unless something can still bring it back.
class CandyDeathArea final : public Component {
public:
    /// Whether a rope ties the candy to something inside the bounds, which are in level space.
    static bool IsAttachedToRope(const Candy& candy, const Rect& bounds);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    float m_extraSizeTop = 0.0f;
    float m_extraSizeBottom = 0.0f;
    float m_extraSizeSide = 0.0f;

    /// Empty in a scene without a level.
    std::optional<Rect> m_bounds;

    COMPONENT(CandyDeathArea, Component, (m_extraSizeTop, m_extraSizeBottom, m_extraSizeSide))
};

}  // namespace Tandwick
