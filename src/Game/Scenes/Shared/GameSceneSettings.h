#pragma once

#include <memory>
#include <string>

#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelStartReason.h"
#include "Game/Scenes/Shared/BackToMenu.h"
#include "Modules/Scenes/SceneSettings.h"

namespace Tandwick {

struct LevelRecord;
struct OriginalSaveState;

/// The in-level tips that may still show, as flags.
enum class AllowedInGameHints {
    None = 0,
    ZoomLevel = 1,
    ScrollUsage = 2,
    AllStarsReset = 4,
    FreeHint = 8,
    All = ZoomLevel | ScrollUsage | FreeHint,
};

constexpr AllowedInGameHints operator|(AllowedInGameHints a, AllowedInGameHints b) {
    return static_cast<AllowedInGameHints>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr AllowedInGameHints Without(AllowedInGameHints set, AllowedInGameHints tips) {
    return static_cast<AllowedInGameHints>(static_cast<int>(set) & ~static_cast<int>(tips));
}

constexpr bool Allows(AllowedInGameHints set, AllowedInGameHints tip) {
    return Without(set, tip) != set;
}

/// Which level to play and why, and all that lasts from one try of it to the next.
struct GameSceneSettings : SceneSettings {
    AllowedInGameHints allowedHints = AllowedInGameHints::All;
    std::string analyticsLevelLaunchedFrom = "Unknown";
    BackToMenu::Screen backToMenuScreen = BackToMenu::Screen::Unknown;
    /// For every level but those of the calendar.
    Template<LevelInfo> customLevelTemplate{};
    bool isEvent = false;
    bool isEventTutorial = false;
    bool isPractice = false;
    bool isTutorial = false;
    /// Invalid for a custom level.
    LevelDescription level{};
    /// Taken when the first try of a calendar level starts.
    std::shared_ptr<const OriginalSaveState> originalSaveState{};
    /// The scene is entered through the hint transition.
    bool shouldPlayHintTransitionFinalizer = false;
    LevelStartReason startReason = LevelStartReason::NewLevel;
    /// The index of a tutorial or practice level.
    int tutorialLevelId = -1;
    /// Whether this try of a calendar level started on the level's own day. Settled as the try starts, so that a
    /// win after the day has turned still counts as that day's, with its daily record, streak and bonuses.
    bool isTodaysTry = false;

    static GameSceneSettings ForCalendarLevel(LevelDescription level, BackToMenu::Screen back,
                                              std::string launchedFrom);
    static GameSceneSettings ForTutorial(int index, BackToMenu::Screen back, std::string launchedFrom);
    static GameSceneSettings ForPractice(int index, BackToMenu::Screen back, std::string launchedFrom);
    static GameSceneSettings ForEventLevel(const std::string& levelName);
    static GameSceneSettings ForEventTutorial(const std::string& levelName);

    /// Loads it if need be. Empty when there is none.
    Template<LevelInfo> levelTemplate() const;
    /// The same, with a calendar level's missing or faulty file logged by its name and taken for none.
    Template<LevelInfo> TryLoadLevelTemplate() const;
    bool isTutorialOrPractice() const { return isTutorial || isPractice; }
    /// A lesson of the game's tutorial or of an event's.
    bool isAnyTutorial() const { return isTutorial || isEventTutorial; }
    bool isRecording() const { return startReason == LevelStartReason::RecordHintRequested; }
    bool isTestReplay() const { return startReason == LevelStartReason::DebugTestAllHints; }
    bool isReplay() const { return startReason == LevelStartReason::ReplayHintRequested || isTestReplay(); }
    /// The name of the custom level's template, which an event's run knows it by; empty without one.
    std::string eventLevelName() const;
    /// Whether it is the calendar level of the present day, by the trusted clock's `now`.
    bool IsTodaysLevel(DateTime now) const;
    /// The player's record of a practice or calendar level, added if it is missing. Other levels have none.
    LevelRecord* GetLevelRecord() const;
};

}  // namespace Tandwick
