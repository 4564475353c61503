#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class LocalizedText;

enum class InGamePopupType { None, TutorialExitConfirmation, PracticeExitConfirmation, PracticePrompt };

/// A yes-or-no question over the paused level. Its object is inactive while it is hidden.
class InGamePopup final : public Component {
public:
    /// Changes the question of a popup that is already shown.
    void Show(InGamePopupType type);
    void Hide();
    void OnYesPressed();
    void OnNoPressed();

private:
    void OnCreate() override;
    void SetVisible(bool visible);
    void UpdateQuestion();
    Task<> CrossFadeQuestion();
    Task<> FinishHiding();

    /// The interface behind it, which fades away meanwhile.
    std::vector<Ref<SceneObject>> m_uiToFade;
    float m_fadeDuration = 0.3f;
    BoundEvent<> m_onGoBackToMenu;
    BoundEvent<> m_onExitTutorial;
    BoundEvent<> m_onStartPractice;
    BoundEvent<> m_onFinishPractice;
    Ref<LocalizedText> m_message;
    /// All of it but the dimming background.
    Ref<SceneObject> m_window;

    InGamePopupType m_popupType = InGamePopupType::None;
    bool m_visible = false;

    COMPONENT(InGamePopup, Component,
              (m_uiToFade, m_fadeDuration, m_onGoBackToMenu, m_onExitTutorial, m_onStartPractice, m_onFinishPractice,
               m_message, m_window),
              (Hide, OnYesPressed, OnNoPressed))
};

}  // namespace Tandwick
