/*
 * Asks one of several yes-or-no questions and turns the answer into the matching event. Show
 * stores the type first, and the text and both answers are chosen from it. Each known type returns
 * from within its switch, so only a value outside the enum reaches the exception.
 */
#include "Game/Scenes/Gameplay/Visuals/Popups/InGamePopup.h"

#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(InGamePopup);

void InGamePopup::Show(InGamePopupType type) {
    // The exchange stores the new type and yields the old one, so asking the same question of a
    // visible popup changes nothing.
    const bool isNewQuestion = std::exchange(m_popupType, type) != type;
    if (!IsVisible()) {
        UpdateQuestion();
        Appear();
    } else if (isNewQuestion) {
        // Ends a cross-fade still under way, so that two of them do not work on the window at
        // once.
        StopTasks();
        Run(CrossFadeQuestion());
    }
}

void InGamePopup::OnYesPressed() {
    switch (m_popupType) {
        case InGamePopupType::None:
            return;
        case InGamePopupType::TutorialExitConfirmation:
            m_onExitTutorial.Emit();
            return;
        case InGamePopupType::PracticeExitConfirmation:
            m_onFinishPractice.Emit();
            return;
        case InGamePopupType::PracticePrompt:
            m_onStartPractice.Emit();
            return;
    }
    ThrowUnknownType();
}

void InGamePopup::OnNoPressed() {
    switch (m_popupType) {
        case InGamePopupType::None:
            return;
        case InGamePopupType::TutorialExitConfirmation:
        case InGamePopupType::PracticeExitConfirmation:
            // Declining to leave emits no event; the popup only closes.
            Hide();
            return;
        case InGamePopupType::PracticePrompt:
            // The prompt stays until the menu replaces the level.
            m_onGoBackToMenu.Emit();
            return;
    }
    ThrowUnknownType();
}

void InGamePopup::UpdateQuestion() {
    switch (m_popupType) {
        case InGamePopupType::None:
            return;
        case InGamePopupType::TutorialExitConfirmation:
            m_message->SetIdentifier("CONFIRMATION_TUTORIAL_SKIP_TITLE");
            return;
        case InGamePopupType::PracticeExitConfirmation:
            m_message->SetIdentifier("POP_SKIP_PRACTICE");
            return;
        case InGamePopupType::PracticePrompt:
            m_message->SetIdentifier("POP_START_PRACTICE");
            return;
    }
    ThrowUnknownType();
}

void InGamePopup::ThrowUnknownType() const {
    throw std::out_of_range(fmt::format("There is no popup of kind {}", static_cast<int>(m_popupType)));
}

// Swaps the text at the midpoint, when the window has faded out. A fade duration of 0.4 seconds
// gives 0.2 out and 0.2 back in.
Task<> InGamePopup::CrossFadeQuestion() {
    const float half = FadeDuration() * 0.5f;
    BulkAlphaChanger window;
    window.Add(*m_window).Fade(0.0f, half, Ease::InOutQuad);
    co_await Seconds(half);
    UpdateQuestion();
    window.Fade(1.0f, half, Ease::InOutQuad);
}

}  // namespace Tandwick
