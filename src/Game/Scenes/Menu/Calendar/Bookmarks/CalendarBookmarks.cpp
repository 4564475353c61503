/*
 * Shows, reveals and hides the three ribbons of a month page. Each way of showing them starts from
 * StatesOf, which pairs a ribbon with its earned and reachable flags. A ribbon that is neither
 * earned nor reachable stays hidden. The timed reveal runs as a task held in m_appearance, and the
 * tutorial reuses the pack remembered in m_currentPack.
 */
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"

#include "Game/GameProgress/CalendarBookmarkState.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmark.h"
#include "Game/Tutorial/TutorialFullscreenOverlaySequence.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarBookmarks);

namespace {

constexpr float kAppearanceWait = 0.5f;

/// Each bookmark with its two flags, in the order in which they unfold.
struct BookmarkStates {
    Ref<CalendarBookmark> bookmark;
    bool earned = false;
    bool reachable = false;
};

// Reads progress and clock afresh at each call, so the flags are those of the moment of the call.
// Both sets of flags come from the same progress object. The order of the rows is the order of the
// reveal.
std::array<BookmarkStates, 3> StatesOf(CalendarBookmarks& bookmarks, const LevelPackDescription& pack) {
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    const CalendarBookmarkState earned = CalendarBookmarkHelpers::GetBookmarksState(progress, pack);
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    const CalendarBookmarkState reachable = CalendarBookmarkHelpers::GetBookmarksReachable(progress, pack, now);
    return {{
        {bookmarks.dailyPlay(), earned.dailyPlayAcquired, reachable.dailyPlayAcquired},
        {bookmarks.monthCompleted(), earned.monthCompleteAcquired, reachable.monthCompleteAcquired},
        {bookmarks.perfectMonth(), earned.perfectMonthAcquired, reachable.perfectMonthAcquired},
    }};
}

}  // namespace

void CalendarBookmarks::ShowLevelBookmarks(const LevelPackDescription& levelPack) {
    for (const auto& [bookmark, earned, reachable] : StatesOf(*this, levelPack)) {
        // An earned ribbon shows full and a merely reachable one half. For example, earned false
        // with reachable true gives an active ribbon at rest in its half state.
        bookmark->Object().SetActive(earned || reachable);
        bookmark->SetVisibleAnimation(earned);
    }
}

void CalendarBookmarks::ShowBooksMarksAppearance(const LevelPackDescription& levelPack) {
    m_currentPack = levelPack;
    // The handle keeps the routine, so Hide can drop it before it has finished.
    m_appearance = Run(ShowAllBookmarksAppearanceRoutine(levelPack));
}

Task<> CalendarBookmarks::ShowAllBookmarksAppearanceRoutine(LevelPackDescription levelPack) {
    // All ribbons go dark first, so none left from an earlier showing is visible during the wait.
    for (const auto& bookmark : {m_bookmarkDailyPlay, m_bookmarkMonthCompleted, m_bookmarkPerfectMonth}) {
        bookmark->Object().SetActive(false);
    }
    co_await Seconds(kAppearanceWait);
    // Taken after the wait, so the flags are current when the reveal begins. They are then fixed
    // for all three ribbons.
    const auto states = StatesOf(*this, levelPack);
    for (const auto& [bookmark, earned, reachable] : states) {
        if (!earned && !reachable) {
            continue;
        }
        co_await EndOfFrame();
        // The page may have gone while the routine was suspended, so the reference is tested again
        // before use.
        if (!bookmark) {
            co_return;
        }
        bookmark->Object().SetActive(true);
        static_cast<void>(bookmark->ShowUnlockAnimation(earned, true));  // the next one starts while it plays
        // Spaces the starts, not the ends. With a delay of 0.1 and three visible ribbons they
        // start about 0.1 seconds apart, however long a reveal lasts. Skipped ribbons cost no
        // delay.
        co_await Seconds(m_bookmarkAppearanceDelay);
    }
}

void CalendarBookmarks::Hide() {
    // Dropped first: a reveal still under way would otherwise switch ribbons back on after they
    // were hidden.
    m_appearance = {};
    for (const auto& bookmark : {m_bookmarkDailyPlay, m_bookmarkMonthCompleted, m_bookmarkPerfectMonth}) {
        bookmark->Object().SetActive(false);
    }
}

void CalendarBookmarks::TutorialShowAllBookmarks() {
    // No pack is known until SetPack or ShowBooksMarksAppearance has been called.
    // ShowLevelBookmarks does not record one.
    if (!m_currentPack) {
        return;
    }
    for (const auto& [bookmark, earned, reachable] : StatesOf(*this, *m_currentPack)) {
        const bool shown = earned || reachable;
        bookmark->Object().SetActive(shown);
        // Earned ribbons are full already, so only the reachable ones need unfolding.
        if (shown && !earned) {
            bookmark->ShowUnlockAnimationForTutorial();
        }
    }
}

void CalendarBookmarks::TutorialHideAllBookmarks() {
    for (const auto& bookmark : {m_bookmarkDailyPlay, m_bookmarkMonthCompleted, m_bookmarkPerfectMonth}) {
        bookmark->MoveFromFullToHalfIfLocked();
        bookmark->isTutorial = false;
    }
}

}  // namespace Tandwick
