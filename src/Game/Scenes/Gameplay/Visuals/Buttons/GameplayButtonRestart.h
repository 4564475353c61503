#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class GameSceneController;
class Image;
class InGameButton;

/// A tap restarts the level. Holding on until a ring has filled also brings back the stars of earlier tries.
class GameplayButtonRestart final : public Component {
public:
    void OnRestartButtonPressed();

private:
    void OnUpdate() override;

    Ref<InGameButton> m_button;
    Ref<GameSceneController> m_gameSceneController;
    Ref<FeedbackPlayer> m_resetStarsCompleteEffect;
    Ref<SceneObject> m_progressIndicatorContainer;
    Ref<Image> m_progressRadialImage;
    Ease m_progressBarEasing = Ease::Linear;
    /// Both count from the press.
    float m_initialFillDelay = 0.0f;
    float m_fillDuration = 1.5f;

    float m_pressedDuration = 0.0f;
    bool m_progressBarIsFilled = false;

    COMPONENT(GameplayButtonRestart, Component,
              (m_button, m_gameSceneController, m_resetStarsCompleteEffect, m_progressIndicatorContainer,
               m_progressRadialImage, m_progressBarEasing, m_initialFillDelay, m_fillDuration),
              (OnRestartButtonPressed))
};

}  // namespace Tandwick
