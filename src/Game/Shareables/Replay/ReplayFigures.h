#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Skeleton;
class SpriteRenderer;

/// A segment of a one-way wall in the replay: faint until the moment it was switched on.
class ResultScreenBouncer final : public Component {
public:
    bool activated() const { return m_activated; }
    void SetWidth(float width);
    void Activate();
    void Deactivate();

private:
    Ref<SpriteRenderer> m_sprite;
    Ref<FeedbackPlayer> m_effects;
    /// The width that it stands for at scale 1.
    float m_baseWidth = 1.0f;

    bool m_activated = false;

    COMPONENT(ResultScreenBouncer, Component, (m_sprite, m_effects, m_baseWidth))
};

/// The mascot in the replay, who cheers when the candy reaches him.
class ResultScreenGlumph final : public Component {
public:
    void OnPathAnimationFinished();

private:
    Ref<FeedbackPlayer> m_player;
    Ref<Skeleton> m_skeleton;
    std::string m_animationNameExcited;
    std::string m_animationNameIdle;

    COMPONENT(ResultScreenGlumph, Component, (m_player, m_skeleton, m_animationNameExcited, m_animationNameIdle))
};

/// Plays an effect when its object is shown, unless that is hidden again within the frame.
class ShareablePlayOnAppearance final : public Component {
private:
    void OnEnable() override { m_alreadyPlayed = false; }
    void OnLateUpdate() override;

    Ref<FeedbackPlayer> m_effect;

    bool m_alreadyPlayed = false;

    COMPONENT(ShareablePlayOnAppearance, Component, (m_effect))
};

}  // namespace Tandwick
