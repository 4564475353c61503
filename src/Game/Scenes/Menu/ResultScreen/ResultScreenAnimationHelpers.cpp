/*
 * Plays the screen's own appearance and, alongside it, a task that reveals one of two star sets at
 * a fixed interval.
 */
#include "Game/Scenes/Menu/ResultScreen/ResultScreenAnimationHelpers.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Skeleton.h"

namespace Tandwick {

REGISTER_COMPONENT(ResultScreenSharableAnimationHelper);
REGISTER_COMPONENT(ResultScreenUiAnimationHelper);

void ResultScreenUiAnimationHelper::PlayAppearance(bool crownEarned) {
    ScreenAnimationHelper::PlayAppearance();
    Run(ShowStars(crownEarned ? m_starsCrown : m_starsNonCrown));
}

// Taken by value, so the coroutine keeps its own list across the waits.
Task<> ResultScreenUiAnimationHelper::ShowStars(std::vector<Ref<Skeleton>> stars) {
    for (const Ref<Skeleton>& star : stars) {
        star->Object().SetActive(true);
        star->SetAnimation(0, "Appearing", false);
        // Queued on the same track, to loop after the appearing clip.
        star->AddAnimation(0, "Idle", true);
        co_await Seconds(m_nextStarDelay);
    }
}

}  // namespace Tandwick
