#pragma once

#include <memory>
#include <optional>

#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Scenes/Gameplay/BackToMenu.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

struct OriginalSaveState;

/// A streak that the player has just restored with shields.
struct StreakRestoredCalendarAnimationData {
    bool isMedal = false;
    int previousStreak = 0;
    int currentStreak = 0;

    int daysRestored() const { return currentStreak - previousStreak; }
};

/// How the calendar is entered.
struct CalendarMenuSettings : SceneSettings {
    bool shakeStreakIndicator = true;
    /// The level just played, and where the player stood before it: these start the reward sequence.
    std::optional<LevelDescription> starAnimationLevel{};
    std::shared_ptr<const OriginalSaveState> starAnimationOriginalState{};
    std::optional<StreakRestoredCalendarAnimationData> streakRestoredAnimationData{};
    BackToMenu::Screen backToMenuScreen = BackToMenu::Screen::Unknown;
    /// The month to open.
    std::optional<LevelPackDescription> desiredPack{};
    /// A level was left without finishing it.
    bool fromGameplay = false;
};

/// The months and their days.
class CalendarMenuController final : public SceneController<CalendarMenuController, CalendarMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "CalendarMenuScene";

    COMPONENT(CalendarMenuController, SceneController, ())
};

}  // namespace Tandwick
