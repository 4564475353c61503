#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Material;

/// Grows a card as it nears the centre of the carousel, and brings its pictures to life while it is there.
class LevelPreviewEffects final : public Component {
public:
    void OnDistanceToCenterChanged(float value);
    void OnElementFocused(bool value);

private:
    void OnUpdate() override;
    void AnimateMagicPaths(bool animated);

    Ref<SceneObject> m_scaleTarget;
    float m_minScale = 0.86f;
    float m_maxScale = 1.0f;
    Ref<FeedbackPlayer> m_levelTransitionEffect;
    /// In repeats of their texture a second.
    float m_magicPathMovementSpeed = 0.2f;

    /// Shared by all the paths of the card.
    std::shared_ptr<Material> m_magicPathAnimatedMaterial;
    bool m_isSoundEffectPlayed = false;

    COMPONENT(LevelPreviewEffects, Component,
              (m_scaleTarget, m_minScale, m_maxScale, m_levelTransitionEffect, m_magicPathMovementSpeed),
              (OnDistanceToCenterChanged, OnElementFocused))
};

}  // namespace Tandwick
