#pragma once

#include "Game/Scenes/Menu/Widgets/ScreenAnimationHelper.h"

namespace Tandwick {

class Skeleton;

/// Brings in the result's notepad. Its clip says when the replay may begin.
class ResultScreenSharableAnimationHelper final : public ScreenAnimationHelper {
public:
    Signal<> onResultScreenSharableShowReplay;

    void OnResultScreenSharableShowReplay() { onResultScreenSharableShowReplay.Emit(); }

    COMPONENT(ResultScreenSharableAnimationHelper, ScreenAnimationHelper, (), (OnResultScreenSharableShowReplay))
};

/// Brings in the result's buttons, and the stars over the notepad one by one.
class ResultScreenUiAnimationHelper final : public ScreenAnimationHelper {
public:
    void PlayAppearance(bool crownEarned);

private:
    Task<> ShowStars(std::vector<Ref<Skeleton>> stars);

    std::vector<Ref<Skeleton>> m_starsCrown;
    std::vector<Ref<Skeleton>> m_starsNonCrown;
    float m_nextStarDelay = 1.0f;

    COMPONENT(ResultScreenUiAnimationHelper, ScreenAnimationHelper, (m_starsCrown, m_starsNonCrown, m_nextStarDelay))
};

}  // namespace Tandwick
