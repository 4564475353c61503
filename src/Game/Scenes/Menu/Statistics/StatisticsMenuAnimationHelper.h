#pragma once

#include "Game/Scenes/Menu/Widgets/ScreenAnimationHelper.h"

namespace Tandwick {

class FeedbackPlayer;

/// Brings in the statistics screen, and turns between its figures and the hints that explain them.
class StatisticsMenuAnimationHelper final : public ScreenAnimationHelper {
public:
    void PlayShowHintsView();
    void PlayShowStatsView();
    /// Called by the clips of the two views.
    void OnPlaySwipeSoundEffect();

private:
    /// Apart from the appearance's, which a turn must not cut short.
    Ref<ClipPlayer> m_viewAnimation;
    Asset<Clip> m_showHintsViewClip;
    Asset<Clip> m_showStatsViewClip;
    Ref<FeedbackPlayer> m_swipeFeedback;

    COMPONENT(StatisticsMenuAnimationHelper, ScreenAnimationHelper,
              (m_viewAnimation, m_showHintsViewClip, m_showStatsViewClip, m_swipeFeedback), (OnPlaySwipeSoundEffect))
};

}  // namespace Tandwick
