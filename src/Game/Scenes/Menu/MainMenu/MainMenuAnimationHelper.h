#pragma once

#include "Game/Scenes/Menu/Widgets/ScreenAnimationHelper.h"

namespace Tandwick {

/// The main menu's coming and going, whose clips also say when the cards move.
class MainMenuAnimationHelper final : public ScreenAnimationHelper {
public:
    void OnMainMenuShowLevelPreviews() { onMainMenuShowLevelPreviews.Emit(m_levelPreviewDelay); }
    void OnMainMenuHideLevelPreviews() { onMainMenuHideLevelPreviews.Emit(m_levelPreviewDelay); }
    void OnMainMenuScrollToTodayLevel() { onMainMenuScrollToTodayLevel.Emit(); }

    /// These two carry the seconds between one card and the next.
    Signal<float> onMainMenuShowLevelPreviews;
    Signal<float> onMainMenuHideLevelPreviews;
    Signal<> onMainMenuScrollToTodayLevel;

private:
    float m_levelPreviewDelay = 0.2f;

    COMPONENT(MainMenuAnimationHelper, ScreenAnimationHelper, (m_levelPreviewDelay),
              (OnMainMenuShowLevelPreviews, OnMainMenuHideLevelPreviews, OnMainMenuScrollToTodayLevel))
};

}  // namespace Tandwick
