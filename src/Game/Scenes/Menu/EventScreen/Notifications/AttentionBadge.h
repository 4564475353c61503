#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
struct LiveEventData;

/// A dot on a button that says that something new waits behind it, and shakes now and then.
class AttentionBadge : public Component {
public:
    /// Shows or hides it, as is due now.
    void TryShowBadge();

private:
    virtual bool ShouldShowBadge(const LiveEventData& record) const = 0;

    Task<> ShakeLoop();

    /// Inactive to begin with.
    Ref<SceneObject> m_visual;
    Ref<FeedbackPlayer> m_badgeShake;
    /// At the end of a run it makes an entrance, after so many seconds.
    Ref<FeedbackPlayer> m_appearEffect;
    float m_appearDelay = 0.0f;

    TaskHandle m_shaking;

    COMPONENT(AttentionBadge, Component, (m_visual, m_badgeShake, m_appearEffect, m_appearDelay))
};

}  // namespace Tandwick
