#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"

namespace Tandwick {

class Lantern;

/// Marks a body that lanterns catch. While it is caught it is pinned and has no size.
class LanternTarget final : public ElementTarget<LanternTarget> {
public:
    /// After a release, which may be far from the catch.
    Signal<> onTeleported;

    bool isCaptured() const { return m_isCaptured; }
    bool isValid() const { return point().Valid(); }
    Vec2 position() const { return point().position; }

    /// Both tell every lantern of the level.
    void OnCaptured(const Lantern& lantern);
    void OnReleased(const Lantern& lantern);

private:
    void SetCaptured(bool captured, Vec2 position);

    bool m_isCaptured = false;

    COMPONENT(LanternTarget, Component, ())
};

}  // namespace Tandwick
