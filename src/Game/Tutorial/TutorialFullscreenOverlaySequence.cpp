/*
 * Shows the steps in list order, waiting for each to complete before it is hidden and the next
 * begins. An empty list still completes, at the end of the frame.
 */
#include "Game/Tutorial/TutorialFullscreenOverlaySequence.h"

#include "Game/Tutorial/TutorialFullscreenOverlay.h"

namespace Tandwick {

REGISTER_COMPONENT(TutorialFullscreenOverlaySequence);

void TutorialFullscreenOverlaySequence::Play() {
    // Drops a pass still under way; HideSteps then clears the step it had left active.
    StopTasks();
    HideSteps();
    Run(PlaySteps());
}

void TutorialFullscreenOverlaySequence::HideSteps() {
    for (const auto& step : m_tutorialMessages) {
        step->Object().SetActive(false);
    }
}

Task<> TutorialFullscreenOverlaySequence::PlaySteps() {
    m_isCompleted = false;
    co_await EndOfFrame();
    for (const auto& step : m_tutorialMessages) {
        step->Object().SetActive(true);
        // This also clears the step's completed mark, without which a replay would pass straight
        // over it.
        step->PlayAppearance();
        co_await Until([&step] { return step->isCompleted(); });
        step->Object().SetActive(false);
    }
    m_isCompleted = true;
    onCompleted.Emit();
}

}  // namespace Tandwick
