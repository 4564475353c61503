#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;

/// A mark on a button that leads to rewards not looked at yet. It shakes now and then, until it tires of it.
class UnlockedBadge : public Component {
public:
    void UpdateVisibility(bool shouldBeVisible);

private:
    Task<> Shake();

    Ref<FeedbackPlayer> m_badgeShake;
    Ref<SceneObject> m_visual;

    COMPONENT(UnlockedBadge, Component, (m_badgeShake, m_visual))
};

/// On the way into the collection. It checks for itself.
class NewItemUnlockedBadge final : public UnlockedBadge {
    void OnStart() override;

    void CheckVisibility();
};

/// On the statistics button, which tells it when to show.
class NewStarUnlockedBadge final : public UnlockedBadge {};

}  // namespace Tandwick
