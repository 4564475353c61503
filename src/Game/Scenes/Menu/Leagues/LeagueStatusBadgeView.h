#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// One league's badge in the header of the leagues tab: locked above the player's league, and raised for it.
class LeagueStatusBadgeView final : public Component {
public:
    enum class State { Locked, Unlocked, Selected };

    void SetState(State state);

private:
    float m_selectedScale = 1.3f;
    Ref<SceneObject> m_lockedVisuals;
    Ref<SceneObject> m_unlockedVisuals;

    COMPONENT(LeagueStatusBadgeView, Component, (m_selectedScale, m_lockedVisuals, m_unlockedVisuals))
};

}  // namespace Tandwick
