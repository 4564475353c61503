#include "Game/Scenes/Gameplay/Visuals/Popups/InGamePopup.h"

#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(InGamePopup);

void InGamePopup::Show(InGamePopupType type) {
    const bool isNewQuestion = std::exchange(m_popupType, type) != type;
    if (!IsVisible()) {
        UpdateQuestion();
        Appear();
    } else if (isNewQuestion) {
        StopTasks();
        Run(CrossFadeQuestion());
    }
}

void InGamePopup::OnYesPressed() {
    switch (m_popupType) {
        case InGamePopupType::None:
            break;
        case InGamePopupType::TutorialExitConfirmation:
            m_onExitTutorial.Emit();
            break;
        case InGamePopupType::PracticeExitConfirmation:
            m_onFinishPractice.Emit();
            break;
        case InGamePopupType::PracticePrompt:
            m_onStartPractice.Emit();
            break;
    }
}

void InGamePopup::OnNoPressed() {
    if (m_popupType == InGamePopupType::PracticePrompt) {
        m_onGoBackToMenu.Emit();
    } else {
        Hide();
    }
}

void InGamePopup::UpdateQuestion() {
    switch (m_popupType) {
        case InGamePopupType::None:
            break;
        case InGamePopupType::TutorialExitConfirmation:
            m_message->SetIdentifier("CONFIRMATION_TUTORIAL_SKIP_TITLE");
            break;
        case InGamePopupType::PracticeExitConfirmation:
            m_message->SetIdentifier("POP_SKIP_PRACTICE");
            break;
        case InGamePopupType::PracticePrompt:
            m_message->SetIdentifier("POP_START_PRACTICE");
            break;
    }
}

Task<> InGamePopup::CrossFadeQuestion() {
    const float half = FadeDuration() * 0.5f;
    BulkAlphaChanger window;
    window.Add(*m_window).Fade(0.0f, half, Ease::InOutQuad);
    co_await Seconds(half);
    UpdateQuestion();
    window.Fade(1.0f, half, Ease::InOutQuad);
}

}  // namespace Tandwick
