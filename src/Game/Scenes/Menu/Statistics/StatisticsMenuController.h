/*
 * Declares the statistics screen, the settings that tell it where to return, and the card layout
 * that its two kinds of streak share. The settings matter only when the player goes back.
 * Everything shown comes from one statistics value, filled at the start and reused for sharing, so
 * the start must run before the share button can give real figures.
 */
#pragma once

#include <optional>

#include "Game/GameProgress/PlayerStatistics.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class SeasonalDoodlesVisuals;
class StarSkinsScrollArea;
class StatisticsMenuAnimationHelper;
class Text;

/// Where the statistics screen goes back to.
struct StatisticsMenuSettings : SceneSettings {
    /// A month of the calendar.
    std::optional<LevelPackDescription> backToPack{};
    // When true, it overrides the month above.
    bool backToMainMenu = false;
};

/// Shows the player's streaks and totals, and the star skins that medal streaks unlock.
class StatisticsMenuController final : public SceneController<StatisticsMenuController, StatisticsMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "StatisticsMenuScene";
    static constexpr bool kIsStartUp = true;

    void OnShareButtonPressed();
    void OnShowHintsPressed();
    void OnShowStatsPressed();
    void OnBackButtonPressed();

private:
    /// The card of one kind of streak.
    struct StreakView {
        Ref<Text> currentText;
        Ref<Text> longestText;
        // Showing a streak switches on exactly one of these two groups, by whether the streak is
        // safe.
        Ref<SceneObject> isSafeElements;
        Ref<SceneObject> inDangerElements;
        // Its text is set on every call, but it is visible only for an unsafe streak of at least
        // one day.
        Ref<Text> expiresToday;

        void Show(CurrentStreak current, int longest) const;

        RECORD(StreakView, (currentText, longestText, isSafeElements, inDangerElements, expiresToday))
    };

    void OnStart() override;

    StreakView m_dailyStreak;
    StreakView m_medalsStreak;
    Ref<Text> m_starsCollectedText;
    Ref<Text> m_medalsEarnedText;
    Ref<Text> m_crownsEarnedText;
    Ref<StarSkinsScrollArea> m_starSkins;
    Ref<StatisticsMenuAnimationHelper> m_animationHelper;
    Ref<SeasonalDoodlesVisuals> m_doodlesVisuals;

    // A snapshot from the start of the screen; it does not follow later progress.
    PlayerStatistics m_statistics;

    COMPONENT(StatisticsMenuController, SceneController,
              (m_dailyStreak, m_medalsStreak, m_starsCollectedText, m_medalsEarnedText, m_crownsEarnedText, m_starSkins,
               m_animationHelper, m_doodlesVisuals),
              (OnShareButtonPressed, OnShowHintsPressed, OnShowStatsPressed, OnBackButtonPressed))
};

}  // namespace Tandwick
