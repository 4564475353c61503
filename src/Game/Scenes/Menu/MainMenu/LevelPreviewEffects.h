#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;

/// Grows a card as it nears the centre of the carousel, and brings its pictures to life while it is there.
class LevelPreviewEffects final : public Component {
public:
    void OnDistanceToCenterChanged(float value);
    void OnElementFocused(bool value);

private:
    Ref<SceneObject> m_scaleTarget;
    float m_minScale = 0.86f;
    float m_maxScale = 1.0f;
    Ref<FeedbackPlayer> m_levelTransitionEffect;
    bool m_isSoundEffectPlayed = false;

    COMPONENT(LevelPreviewEffects, Component, (m_scaleTarget, m_minScale, m_maxScale, m_levelTransitionEffect),
              (OnDistanceToCenterChanged, OnElementFocused))
};

}  // namespace Tandwick
