/*
 * Fades a canvas group through its alpha, and keeps its object active only while there is
 * something to show.
 */
#include "Game/Scenes/Shared/Effects/FadingLayer.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Tandwick {

void FadingLayer::FadeIn() {
    m_canvasGroup->Object().SetActive(true);
    // A fade-out left running would switch the object off again when it completes.
    Tweens::Kill(m_canvasGroup);
    Tweens::Fade(m_canvasGroup, 1, m_fadeDuration);
}

void FadingLayer::FadeOut(bool instant) {
    Tweens::Kill(m_canvasGroup);
    const auto hide = [group = m_canvasGroup] {
        group->alpha = 0;
        group->Object().SetActive(false);
    };
    if (instant) {
        hide();
    } else {
        Tweens::Fade(m_canvasGroup, 0, m_fadeDuration).OnComplete(hide);
    }
}

}  // namespace Tandwick
