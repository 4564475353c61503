#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Game/Scenes/Gameplay/Visuals/Popups/PausingPopup.h"

namespace Tandwick {

class LocalizedText;

enum class InGamePopupType { None, TutorialExitConfirmation, PracticeExitConfirmation, PracticePrompt };

/// A yes-or-no question over the paused level.
class InGamePopup final : public PausingPopup {
public:
    /// Changes the question of a popup that is already shown.
    void Show(InGamePopupType type);
    /// Neither answer does anything while the popup asks nothing.
    void OnYesPressed();
    void OnNoPressed();

private:
    void UpdateQuestion();
    Task<> CrossFadeQuestion();
    /// A kind that is none of the enum's is a programming error.
    [[noreturn]] void ThrowUnknownType() const;

    BoundEvent<> m_onGoBackToMenu;
    BoundEvent<> m_onExitTutorial;
    BoundEvent<> m_onStartPractice;
    BoundEvent<> m_onFinishPractice;
    Ref<LocalizedText> m_message;
    /// All of it but the dimming background.
    Ref<SceneObject> m_window;

    InGamePopupType m_popupType = InGamePopupType::None;

    COMPONENT(InGamePopup, PausingPopup,
              (m_onGoBackToMenu, m_onExitTutorial, m_onStartPractice, m_onFinishPractice, m_message, m_window),
              (OnYesPressed, OnNoPressed))
};

}  // namespace Tandwick
