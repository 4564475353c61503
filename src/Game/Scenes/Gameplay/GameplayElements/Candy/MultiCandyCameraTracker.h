#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// What the level's camera follows: it sits on the candy, or between its two pieces.
class MultiCandyCameraTracker final : public Component {
public:
    /// Moves it into the level, if there is one, and onto the candy.
    void Init();
    void UpdatePosition();

private:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnUpdate() override { UpdatePosition(); }

    void FollowPieces();

    /// When the pieces are further apart than this, it stays within half of it from the primary one.
    float m_maxDistanceBetweenPieces = 14.0f;

    COMPONENT(MultiCandyCameraTracker, Component, (m_maxDistanceBetweenPieces))
};

}  // namespace Tandwick
