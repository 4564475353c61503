/*
 * Declares the cell from which the month grid is built. A cell is put into one state at a time by
 * one of the Init methods, or back by ResetToDefault, and the level it stands for is read through
 * level(). Streaks have their own calls, since they depend on neighbouring days as well as on the
 * day itself. The two visibility setters switch whole containers, apart from the state chosen
 * inside them.
 */
#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Game/GameProgress/LevelRecord.h"
#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

// Names are enough for types held through Ref or passed by reference. LevelRecord's header is
// included as well, because StarVisuals names the nested LevelRecord::Progress, which a forward
// declaration can't supply.
class Button;
class GameProgress;
class CalendarBigBonusHighlight;
class CalendarFilledSprite;
class Image;
class Text;
struct LevelRecord;

/// One day of a month's grid: its number, whether it opens, its stars and crown, the streaks through it, and for a
/// day still to come the bonus it will carry.
class CalendarDay final : public Component {
public:
    /// How a day's stars look.
    struct StarVisuals {
        Ref<Image> m_levelCompletedFullStars;
        Ref<Image> m_levelCompletedNotFullStars;
        Ref<CalendarFilledSprite> m_starsProgressRing;

        // Const although the picture changes: the Refs stay the same, and only the objects behind
        // them are switched.
        void Hide() const;
        /// The golden star only for all stars won on the day itself; otherwise a ring of the share.
        void ShowVisuals(const LevelRecord::Progress& progress, bool isDaily) const;

        // Lists the members so that a whole StarVisuals can stand as the single field m_starsGold
        // in CalendarDay's own list.
        RECORD(StarVisuals, (m_levelCompletedFullStars, m_levelCompletedNotFullStars, m_starsProgressRing))
    };

    /// The links of one streak through a day.
    struct StreakVisuals {
        Ref<SceneObject> left;
        Ref<SceneObject> right;
        Ref<SceneObject> leftTorn;
        Ref<SceneObject> rightTorn;
        Ref<SceneObject> circle;

        void Hide() const;

        RECORD(StreakVisuals, (left, right, leftTorn, rightTorn, circle))
    };

    // Holds one handler, so a second assignment replaces the first. It starts out empty, and
    // calling an empty std::function throws std::bad_function_call.
    std::function<void(const LevelDescription&)> onLevelPressed;

    void SetDayNumber(int number);
    /// A blank before the 1st or after the last day.
    void InitAsInvisible();
    void ResetToDefault();
    void InitAsUnavailable(const LevelDescription& levelDescription);
    void InitAsInvalid();
    void InitAsUnavailableWithBonusStars(const LevelDescription& levelDescription, int bonusStars, bool isHoliday);
    void InitAsUnavailableWithBonusShields(const LevelDescription& levelDescription, int value, bool isHoliday);
    void InitAsUnavailableWithBonusHints(const LevelDescription& levelDescription, int value, bool isHoliday);
    /// An open day, in a column from 0 (Sunday) to 6.
    void InitFromProgress(const LevelDescription& levelDescription, int indexInRow, const GameProgress& progress);
    void ShowWinStreak(DateTime currentLevelDate, int indexInRow, const GameProgress& progress);
    void UpdateWinStreakVisuals(DateTime currentLevelDate, bool ignoreLeftStreak, bool ignoreSelfStreak,
                                bool ignoreRightStreak);
    // Leaves the star images' own flags alone, so the look chosen for the day is still set when
    // the container comes back.
    void SetStarsVisible(bool flag) { m_starsContainer->SetActive(flag); }
    void SetCrownVisible(bool flag) { m_crownIndicatorContainer->SetActive(flag); }
    void HideBigBonusElements();
    void ShowBigBonusElementsAnimated();
    void LaunchLevel();

    // The reference follows the cell: it shows whichever level was set last. Check isValid()
    // before asking about its date, as CalendarTutorialDynamicMask does, because a cell may stand
    // for no day.
    const LevelDescription& level() const { return m_level; }
    SceneObject& starsContainer() const { return *m_starsContainer; }
    SceneObject& tooltipOriginMarker() const { return *m_tooltipOriginMarker; }

private:
    void OnCreate() override;
    void InitAsUnavailableWithBonus(const LevelDescription& levelDescription, bool isHoliday);
    // The streak's rule comes in as `counts`, a test on one day's record, so different streaks can
    // share this drawing code. It is a plain function pointer, so a lambda passed here can't
    // capture anything.
    void ShowStreak(const StreakVisuals& visuals, const GameProgress& progress, DateTime day, int column,
                    bool (*counts)(const LevelRecord&), bool ignoreLeft, bool ignoreSelf, bool ignoreRight) const;

    Ref<Text> m_dayNumberText;
    Ref<Text> m_bonusText;
    Ref<SceneObject> m_bonusShield;
    Ref<SceneObject> m_bonusHint;
    Ref<SceneObject> m_tooltipOriginMarker;
    std::vector<Ref<SceneObject>> m_visualsToHide;
    Ref<SceneObject> m_levelInvalid;
    Ref<Button> m_startLevelButton;
    float m_unavailableAlpha = 0.25f;
    Ref<CalendarBigBonusHighlight> m_bigBonusHighlight;
    float m_bigBonusHighlightDelay = 0.6f;
    std::vector<Ref<SceneObject>> m_specialDayBounceElements;
    float m_specialDayBounceDuration = 0.5f;
    Ref<SceneObject> m_starsContainer;
    Ref<Image> m_levelNotCompleted;
    Ref<Image> m_levelNotCompletedDouble;
    StarVisuals m_starsGold;
    Ref<SceneObject> m_crownIndicatorContainer;
    Ref<SceneObject> m_crownIndicator;
    StreakVisuals m_streakDailyMedals;
    StreakVisuals m_streakDaily;

    LevelDescription m_level;
    int m_lastIndexInRow = 0;

    // The first list names the fields and the second the methods that the engine knows by name, so
    // a member renamed above must be renamed here too. onLevelPressed, m_level and
    // m_lastIndexInRow are left out, being state of the running game.
    COMPONENT(CalendarDay, Component,
              (m_dayNumberText, m_bonusText, m_bonusShield, m_bonusHint, m_tooltipOriginMarker, m_visualsToHide,
               m_levelInvalid, m_startLevelButton, m_unavailableAlpha, m_bigBonusHighlight, m_bigBonusHighlightDelay,
               m_specialDayBounceElements, m_specialDayBounceDuration, m_starsContainer, m_levelNotCompleted,
               m_levelNotCompletedDouble, m_starsGold, m_crownIndicatorContainer, m_crownIndicator, m_streakDailyMedals,
               m_streakDaily),
              (LaunchLevel))
};

}  // namespace Tandwick
