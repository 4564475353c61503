#include "Game/Scenes/Gameplay/Visuals/Popups/InGamePopup.h"

#include "Game/Scenes/Gameplay/Logic/LevelPause.h"
#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Game/Scenes/Menu/Notepad/DoodleDecor.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(InGamePopup);

namespace {

/// Before and after the end of the fade.
constexpr float kDoodlesReturnSeconds = 0.2f;
constexpr float kDeactivationSeconds = 0.1f;

void DrawDoodlesOnTop(bool onTop) {
    for (DoodleDecor& decor : ObjectTracker::Get<DoodleDecor>()) {
        decor.SetDrawOnTop(onTop);
    }
}

}  // namespace

void InGamePopup::OnCreate() {
    BulkAlphaChanger().Add(Object()).SetEnabledAndVisible(false);
}

void InGamePopup::Show(InGamePopupType type) {
    if (m_visible && m_popupType == type) {
        return;
    }
    StopTasks();
    m_popupType = type;
    if (m_visible) {
        Run(CrossFadeQuestion());
        return;
    }
    UpdateQuestion();
    Object().SetActive(true);
    SetVisible(true);
    DrawDoodlesOnTop(true);
}

void InGamePopup::Hide() {
    if (m_visible) {
        StopTasks();
        SetVisible(false);
        Run(FinishHiding());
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

void InGamePopup::SetVisible(bool visible) {
    m_visible = visible;
    SetLevelPaused(visible);
    BulkAlphaChanger().Add(Object()).PerformFadeToState(visible, m_fadeDuration, Ease::InOutQuad);
    BulkAlphaChanger(m_uiToFade).PerformFadeToState(!visible, m_fadeDuration, Ease::OutQuad);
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
    const float half = m_fadeDuration * 0.5f;
    BulkAlphaChanger window;
    window.Add(*m_window).Fade(0.0f, half, Ease::InOutQuad);
    co_await Seconds(half);
    UpdateQuestion();
    window.Fade(1.0f, half, Ease::InOutQuad);
}

Task<> InGamePopup::FinishHiding() {
    co_await Seconds(m_fadeDuration - kDoodlesReturnSeconds);
    DrawDoodlesOnTop(false);
    co_await Seconds(kDoodlesReturnSeconds + kDeactivationSeconds);
    Object().SetActive(false);
}

}  // namespace Tandwick
