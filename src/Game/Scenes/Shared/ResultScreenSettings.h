#pragma once

#include "Game/GameProgress/LevelScoreRecord.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"

namespace Tandwick {

struct ShareableInfo;

/// What a won try hands to the result screen. Most of it is passed on to the next try, or to the calendar.
struct ResultScreenSettings : SceneSettings {
    /// The recording of the try, if there is one.
    std::shared_ptr<const ShareableInfo> shareableInfo{};
    Template<LevelInfo> customLevelTemplate{};
    LevelDescription level{};
    BackToMenu::Screen backToMenuScreen = BackToMenu::Screen::Unknown;
    std::shared_ptr<const OriginalSaveState> originalSaveState{};
    AllowedInGameHints allowedHints = AllowedInGameHints::All;
    /// Every star was collected, in this try or before.
    bool goldenVisuals = false;
    /// Both are empty for any level but today's.
    LevelScoreRecord todayLevelCurrentScore{};
    LevelScoreRecord todayLevelBestScore{};
    /// The try started on its level's day, which may have turned since.
    bool isTodaysTry = false;
    bool isPractice = false;
    int tutorialLevelId = -1;
    std::string analyticsLevelLaunchedFrom = "Unknown";
};

}  // namespace Tandwick
