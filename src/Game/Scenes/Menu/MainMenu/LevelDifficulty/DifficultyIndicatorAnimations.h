#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class CanvasGroup;

/// Fades the difficulty of a card in while it slides into place.
class DifficultyIndicatorAnimations final : public Component {
public:
    void PlayAnimation();

private:
    Ref<CanvasGroup> m_canvasGroup;
    Ref<SceneObject> m_container;
    float m_yStartPosition = 0.0f;
    float m_yFinishPosition = 0.0f;
    float m_fadeTime = 0.0f;
    float m_movementTime = 0.0f;
    Tween m_sequence;

    COMPONENT(DifficultyIndicatorAnimations, Component,
              (m_canvasGroup, m_container, m_yStartPosition, m_yFinishPosition, m_fadeTime, m_movementTime))
};

}  // namespace Tandwick
