#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPackDescription.h"

namespace Tandwick {

class CalendarBookmarks;
class CalendarHeader;
class CalendarMonthContent;
class CalendarPreview;
class CanvasGroup;
class HintsIndicator;
class OffsetGroup;
class PlayerProgress;
class ProtectedTime;
class SeasonalDoodlesVisuals;
class ShieldsIndicator;

/// One page of the calendar: a month, shown as a light preview until it is the page in view and then as its grid;
/// or, after the last month, the page of those to come.
class CalendarItem final : public Component {
public:
    enum class State { ShowingPreview, ShowingMonth, ShowingComingSoon };

    Signal<const LevelDescription&> OnLevelPressedEvent;
    Signal<const LevelPackDescription&> OnCollectionItemPressedEvent;
    /// The page has been given back to its carousel, which may show another month on it.
    Signal<> onReleased;

    /// Each call that may show the month takes the trusted clock of the moment, which the debug tools may replace while
    /// the page lives.
    void Init(const LevelPackDescription& levelPack, int bonusStars, bool back, bool forward, bool alwaysLoaded,
              PlayerProgress& player, const ProtectedTime& clock);
    void InitAsComingSoon(const LevelPackDescription& lastLevelPack, PlayerProgress& player);
    void SetFocused(bool focused, const ProtectedTime& clock);
    void ShowMonth(bool immediate, const ProtectedTime& clock);
    void ShowPreview(bool immediate, const ProtectedTime& clock);
    void LoadMonth(const ProtectedTime& clock);
    void InitPreview(const ProtectedTime& clock);
    void SetShowingMore(bool shouldShowMore);
    void Deinit();

    bool loaded() const { return m_loaded; }
    /// Null until a grid is attached.
    CalendarMonthContent* month() const { return m_month.Get(); }
    const LevelPackDescription& pack() const { return m_pack; }
    std::optional<State> CurrentState() const { return m_state; }
    CalendarBookmarks& bookmarks() const { return *m_bookmarks; }
    CalendarHeader& header() const { return *m_header; }
    Ref<ShieldsIndicator> shieldsIndicator() const { return m_shieldsIndicator; }
    Ref<HintsIndicator> hintsIndicator() const { return m_hintsIndicator; }

private:
    void OnCreate() override;
    /// The page's hints and shields.
    void ShowCountsOf(PlayerProgress& player);
    void FadePreview(bool shown, bool immediate);
    void OnPreviewPlayPressed();

    Ref<CalendarPreview> m_preview;
    Ref<CanvasGroup> m_previewGroup;
    Ref<CalendarHeader> m_header;
    Ref<CalendarBookmarks> m_bookmarks;
    Ref<SeasonalDoodlesVisuals> m_doodlesVisuals;
    Ref<ShieldsIndicator> m_shieldsIndicator;
    Ref<HintsIndicator> m_hintsIndicator;
    Ref<OffsetGroup> m_indicatorsGroup;
    Ref<SceneObject> m_coomingSoonGroup;
    Ref<SceneObject> m_monthContentParent;

    bool m_loaded = false;
    Ref<CalendarMonthContent> m_month;
    LevelPackDescription m_pack;
    std::optional<State> m_state;
    int m_bonusStars = 0;
    bool m_alwaysLoaded = false;
    Subscription m_monthPressed;
    Subscription m_collectionPressed;
    /// What the preview and the month show.
    PlayerProgress* m_player = nullptr;

    COMPONENT(CalendarItem, Component,
              (m_preview, m_previewGroup, m_header, m_bookmarks, m_doodlesVisuals, m_shieldsIndicator, m_hintsIndicator,
               m_indicatorsGroup, m_coomingSoonGroup, m_monthContentParent))
};

}  // namespace Tandwick
