#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Levels/LevelPackDescription.h"

namespace Tandwick {

class BonusStarsVisual;
class CalendarDay;
class CalendarGlumphSkinIndicator;
class CalendarTodayMarker;
class DailyBonuses;
class FeedbackPlayer;
class GameProgress;
class Image;
class LevelDescription;
class ProtectedTime;
class Tooltip;
class TooltipBoard;

/// One week of a month's grid.
class CalendarRow final : public Component {
public:
    /// Seven, Sunday first.
    const std::vector<Ref<CalendarDay>>& days() const { return m_days; }

private:
    void Validate() const override;

    std::vector<Ref<CalendarDay>> m_days;

    COMPONENT(CalendarRow, Component, (m_days))
};

/// A month laid out in weeks: its days, today's mark, the tooltips of the days still locked, the progress towards
/// the month's next skin and the note of the bonus stars.
class CalendarMonthContent final : public Component {
public:
    static constexpr int kDaysInWeek = 7;

    /// Also raised for a locked day, before its tooltip opens.
    Signal<const LevelDescription&> OnLevelPressed;

    void Init(const LevelPackDescription& levelPack, int bonusStars, const GameProgress& progress,
              const ProtectedTime& clock);
    /// Logs an error and gives null when the day is not shown.
    CalendarDay* GetDay(const LevelDescription& levelDescription) const;
    void ShowBonusStars(int amount);
    CalendarRow& SpawnRow();
    void ReleaseAllRows();
    void OnRelease() { ReleaseAllRows(); }
    /// Sunday is 0. Throws std::out_of_range outside 0 to 6.
    static int ConvertDayOfWeekToIndex(int dayOfWeek);

    const std::vector<Ref<CalendarDay>>& validDays() const { return m_validDays; }
    const std::vector<Ref<CalendarRow>>& rows() const { return m_rows; }
    int holidayCount() const { return m_holidayCount; }
    Ref<SceneObject> flyingParticlesStarsTo() const { return m_flyingParticlesStarsTo; }
    Ref<FeedbackPlayer> onGlumphStarCollectedEffect() const { return m_onGlumphStarCollectedEffect; }
    CalendarGlumphSkinIndicator& glumphSkinIndicator() const { return *m_glumphSkinIndicator; }
    CalendarTodayMarker& todayMarker() const { return *m_todayMarker; }
    const LevelPackDescription& levelPackDisplayed() const { return m_levelPackDisplayed; }

private:
    void ShowLockedDayTooltip(const CalendarDay& day, int column, bool isOffline);
    void InitDay(CalendarDay& cell, const LevelDescription& level, int column, bool isOffline,
                 const GameProgress& progress, const ProtectedTime& clock);

    Ref<TooltipBoard> m_tooltipBoard;
    Template<Tooltip> m_tooltipTemplateLeft;
    Template<Tooltip> m_tooltipTemplateMiddle;
    Template<Tooltip> m_tooltipTemplateRight;
    Ref<SceneObject> m_lockedSkinsIndicatorContainer;
    Ref<Image> m_lockedSkinsIndicatorSprite;
    Ref<CalendarTodayMarker> m_todayMarker;
    Ref<SceneObject> m_rowsContainer;
    Ref<CalendarGlumphSkinIndicator> m_glumphSkinIndicator;
    Ref<BonusStarsVisual> m_bonusStarsText;
    Ref<SceneObject> m_flyingParticlesStarsTo;
    Ref<FeedbackPlayer> m_onGlumphStarCollectedEffect;

    LevelPackDescription m_levelPackDisplayed;
    std::vector<Ref<CalendarDay>> m_validDays;
    int m_holidayCount = 0;
    /// The days' bonuses, which the days and the tooltips of locked days show.
    DailyBonuses* m_bonuses = nullptr;
    std::vector<Ref<CalendarRow>> m_rows;

    COMPONENT(CalendarMonthContent, Component,
              (m_tooltipBoard, m_tooltipTemplateLeft, m_tooltipTemplateMiddle, m_tooltipTemplateRight,
               m_lockedSkinsIndicatorContainer, m_lockedSkinsIndicatorSprite, m_todayMarker, m_rowsContainer,
               m_glumphSkinIndicator, m_bonusStarsText, m_flyingParticlesStarsTo, m_onGlumphStarCollectedEffect))
};

}  // namespace Tandwick
