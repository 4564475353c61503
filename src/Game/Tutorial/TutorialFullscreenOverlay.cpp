/*
 * Runs one dimmed tutorial step: its parts animate in, a tap is judged against the highlighted
 * area, an accepted tap is passed on to the real controls, and the parts animate out.
 * m_ignoreClicks is set from the start of either animation to its end, so a second tap cannot
 * press the control again on the way out. Disappear alone marks the step completed, and the
 * sequence that shows the steps waits for that mark.
 */
#include "Game/Tutorial/TutorialFullscreenOverlay.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Tutorial/TutorialFullscreenOverlayElement.h"

namespace Tandwick {

REGISTER_COMPONENT(TutorialFullscreenOverlay);

void TutorialFullscreenOverlay::PlayAppearance() {
    m_isCompleted = false;
    // Ends an exit that is still running, which would otherwise set m_isCompleted and take taps
    // again in the middle of the entrance.
    StopTasks();
    Run(Appear());
}

void TutorialFullscreenOverlay::PlayDisappearance() {
    StopTasks();
    Run(Disappear());
}

Task<> TutorialFullscreenOverlay::Appear() {
    m_ignoreClicks = true;
    onStepWillStart.Emit();
    for (const auto& element : m_additionalElements) {
        // Hidden first, so that none is seen before its turn while the main element plays.
        element->Object().SetActive(false);
    }
    co_await m_mainElement->PlayAppearance();
    for (const auto& element : m_additionalElements) {
        co_await Seconds(m_delayBetweenElements);
        element->Object().SetActive(true);
        co_await element->PlayAppearance();
    }
    onStepStarted.Emit();
    m_ignoreClicks = false;
}

Task<> TutorialFullscreenOverlay::Disappear() {
    m_ignoreClicks = true;
    onStepWillEnd.Emit();
    for (const auto& element : m_additionalElements) {
        // An exit can cut the entrance short, with later elements still inactive, so each is made
        // active before its clip.
        element->Object().SetActive(true);
        co_await element->PlayDisappearance();
        co_await Seconds(m_delayBetweenElements);
    }
    co_await m_mainElement->PlayDisappearance();
    // Set before onStepEnded, so that its listeners already find the step completed.
    m_isCompleted = true;
    m_ignoreClicks = false;
    onStepEnded.Emit();
}

void TutorialFullscreenOverlay::OnLateUpdate() {
    // The area follows the button as it moves. With alternatives there is no single button to
    // follow, and the area stays where it was placed.
    if (m_pressButton && m_alternativePressButtons.empty() && !m_isCompleted) {
        const Vec2 middle = ScreenRectOf(m_pressButton->Object()).Center();
        if (const std::optional<Vec2> place = ScreenToLocal(*m_highlightedArea->Parent(), middle)) {
            m_highlightedArea->SetLocalPosition(*place);
        }
    }
}

void TutorialFullscreenOverlay::OnPointerClick(const PointerEvent& event) {
    if (ContainsScreenPoint(*m_highlightedArea, event.position)) {
        OnFrontButtonPressed(event.position);
    } else {
        OnBackButtonPressed();
    }
}

void TutorialFullscreenOverlay::OnFrontButtonPressed(std::optional<Vec2> screenPoint) {
    if (m_ignoreClicks) {
        return;
    }
    if (const Ref<Button> button = ChooseButton(screenPoint)) {
        button->onClick.Emit();
    }
    if (m_inGameUiButton) {
        m_inGameUiButton->ClickSignal().Emit();
    }
    m_blockedFeedback->Stop();
    m_continueFeedback->Play();
    PlayDisappearance();
}

void TutorialFullscreenOverlay::OnBackButtonPressed() {
    if (!m_allowOnlyCentralClicks) {
        // No point is passed on, so ChooseButton falls back to m_pressButton even if there are
        // alternatives.
        OnFrontButtonPressed(std::nullopt);
    } else if (!m_ignoreClicks) {
        m_blockedFeedback->Play();
    }
}

// Distance is the length of the tap's position in each button's own local space. With alternatives
// at 40 and 25 the second is chosen; on a tie the later one wins. Without a point or an active
// alternative the result is m_pressButton, which may be null.
Ref<Button> TutorialFullscreenOverlay::ChooseButton(std::optional<Vec2> screenPoint) const {
    Ref<Button> chosen = m_pressButton;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Button>& button : m_alternativePressButtons) {
        const bool isCandidate = screenPoint && button && button->Object().IsActiveInHierarchy();
        const std::optional<Vec2> local = isCandidate ? ScreenToLocal(button->Object(), *screenPoint) : std::nullopt;
        if (local && Length(*local) <= least) {
            least = Length(*local);
            chosen = button;
        }
    }
    return chosen;
}

}  // namespace Tandwick
