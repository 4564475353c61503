/*
 * Declares the component that owns a month page's ribbons and their timing. Callers pick an
 * instant or a staggered showing, and Hide ends either. The tutorial pair works on the remembered
 * pack, so that has to be set first.
 */
#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelPackDescription.h"

namespace Tandwick {

class CalendarBookmark;
class TutorialFullscreenOverlaySequence;

/// A month page's three bookmarks, and the tutorial that explains them.
class CalendarBookmarks final : public Component {
public:
    /// At once, each as it stands.
    void ShowLevelBookmarks(const LevelPackDescription& levelPack);
    /// One after another, as the calendar opens.
    void ShowBooksMarksAppearance(const LevelPackDescription& levelPack);
    /// For the tutorial.
    void SetPack(const LevelPackDescription& levelPack) { m_currentPack = levelPack; }
    // Also stops a staggered showing that has not finished.
    void Hide();
    // Does nothing while no pack is remembered. Pair it with TutorialHideAllBookmarks, which folds
    // the locked ribbons and clears their tutorial flag.
    void TutorialShowAllBookmarks();
    void TutorialHideAllBookmarks();

    CalendarBookmark& dailyPlay() const { return *m_bookmarkDailyPlay; }
    CalendarBookmark& monthCompleted() const { return *m_bookmarkMonthCompleted; }
    CalendarBookmark& perfectMonth() const { return *m_bookmarkPerfectMonth; }
    TutorialFullscreenOverlaySequence& tutorial() const { return *m_tutorial; }

private:
    // Takes the pack by value because the routine outlives the call that starts it, and a
    // reference could dangle after the first wait.
    Task<> ShowAllBookmarksAppearanceRoutine(LevelPackDescription levelPack);

    Ref<CalendarBookmark> m_bookmarkDailyPlay;
    Ref<CalendarBookmark> m_bookmarkMonthCompleted;
    Ref<CalendarBookmark> m_bookmarkPerfectMonth;
    Ref<TutorialFullscreenOverlaySequence> m_tutorial;
    // Seconds between the starts of two neighbouring ribbons.
    float m_bookmarkAppearanceDelay = 0.1f;

    // Empty until a pack is set. Hide leaves it in place.
    std::optional<LevelPackDescription> m_currentPack;
    TaskHandle m_appearance;

    COMPONENT(CalendarBookmarks, Component,
              (m_bookmarkDailyPlay, m_bookmarkMonthCompleted, m_bookmarkPerfectMonth, m_tutorial,
               m_bookmarkAppearanceDelay),
              (TutorialShowAllBookmarks, TutorialHideAllBookmarks))
};

}  // namespace Tandwick
