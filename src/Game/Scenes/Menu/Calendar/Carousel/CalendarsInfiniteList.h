#pragma once

#include <map>
#include <optional>
#include <set>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/Template.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Scenes/Menu/Calendar/Previews/OldYearInfo.h"

namespace Tandwick {

class CalendarItem;
class CalendarOldYearItem;
class CanvasGroup;
class PlayerProgress;
class InfiniteList;
class ProtectedTime;

/// The calendar's carousel: the summaries of past years, the months, and the page of those to come. It shows the
/// pages near its position, taken from pools, scaled down and tilted by the speed of a swipe, and passes on their
/// presses.
class CalendarsInfiniteList final : public Component {
public:
    Signal<int> onMonthChangePressed;
    Signal<const LevelDescription&> onLevelPressed;
    Signal<const LevelPackDescription&> onCollectionItemPressed;
    Signal<int> onSelectedIndexChanged;

    /// The pages' scale, which the screen animates as it opens.
    float customItemScale = 1;

    void Initialize(std::vector<OldYearInfo> oldYears, std::vector<LevelPackDescription> packs,
                    int initialFocusedElement, PlayerProgress& player, const ProtectedTime& clock);
    void SnapTo(int index);
    void SetPosition(float position);
    /// Null unless the page is a month that has a view.
    CalendarItem* GetViewAtPosition(int index) const;
    /// Replaces whatever else listened to the presses of days.
    void SetLevelPressedHandler(std::function<void(const LevelDescription&)> handler);

    bool autoSnap() const;
    void SetAutoSnap(bool value);
    bool inertia() const;
    void SetInertia(bool value);
    float position() const;
    int selectedIndex() const;
    /// Null unless the selected page is a month with a view.
    CalendarItem* selectedCalendar() const { return GetViewAtPosition(selectedIndex()); }
    InfiniteList& list() const { return *m_infiniteList; }
    int pagesCount() const { return static_cast<int>(m_oldYears.size() + m_packs.size()) + 1; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ReturnViewsOutside(int start, int end);
    void CreateView(int index, const ProtectedTime& clock);
    void LayOut();
    void OnNavigation(int step);

    Ref<InfiniteList> m_infiniteList;
    float m_minScale = 0.75f;
    Template<CalendarItem> m_itemTemplate;
    Template<CalendarOldYearItem> m_oldYearTemplate;
    Ref<CanvasGroup> m_canvasGroup;
    float m_inAnimationTime = 0.2f;
    float m_inAnimationDelay = 0.1f;
    float m_rotationSmoothTime = 0.1f;
    float m_rotationAnimationVelocitySensitivity = 0.1f;
    /// Degrees.
    float m_maxRotationAngle = 30;

    struct MonthView {
        Ref<CalendarItem> item;
        std::vector<Subscription> subscriptions;
    };

    std::set<int> m_alwaysLoadedIndices;
    std::map<int, MonthView> m_calendarViews;
    std::map<int, Ref<CalendarOldYearItem>> m_oldYearsViews;
    std::optional<ObjectPool<Ref<CalendarItem>>> m_calendarsPool;
    std::optional<ObjectPool<Ref<CalendarOldYearItem>>> m_oldYearsPool;
    float m_smoothedVelocity = 0;
    float m_velocityOfSmoothing = 0;
    std::vector<LevelPackDescription> m_packs;
    std::vector<OldYearInfo> m_oldYears;
    std::function<void(const LevelDescription&)> m_levelPressedHandler;
    bool m_initialized = false;
    /// Handed to the month pages.
    PlayerProgress* m_player = nullptr;

    COMPONENT(CalendarsInfiniteList, Component,
              (customItemScale, m_infiniteList, m_minScale, m_itemTemplate, m_oldYearTemplate, m_canvasGroup,
               m_inAnimationTime, m_inAnimationDelay, m_rotationSmoothTime, m_rotationAnimationVelocitySensitivity,
               m_maxRotationAngle))
};

}  // namespace Tandwick
