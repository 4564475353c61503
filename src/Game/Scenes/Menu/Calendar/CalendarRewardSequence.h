#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Scope.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Play/CalendarRewards.h"

namespace Tandwick {

class CalendarCrownAnimation;
class CalendarDay;
class CalendarGainAnimation;
class CalendarItem;
class CalendarMenuAnimationHelper;
class CalendarMonthContent;
class CalendarNewBookmarkAnimation;
class CalendarNewOutfitAnimation;
class CalendarNewStarSkinAnimation;
class CalendarStarAnimation;
class CalendarStreakAnimation;
class FakeUiParticlesFlying;

/// Plays what a calendar level earned, gain by gain, on the page of its month: new shields and hints, the stars, the
/// crown, the streak, a star skin, the month's collection and its bookmarks. It holds that page from the start and
/// stops as soon as the page is released. It only shows: the counts it writes come from the rewards it was given.
class CalendarRewardSequence {
public:
    /// The screen's pieces that the steps play, all of them set.
    struct Animations {
        Ref<CalendarMenuAnimationHelper> screen;
        Ref<CalendarGainAnimation> newShield;
        Ref<CalendarGainAnimation> newHint;
        Ref<CalendarStarAnimation> stars;
        Ref<CalendarCrownAnimation> crown;
        Ref<CalendarStreakAnimation> streak;
        Ref<CalendarNewStarSkinAnimation> newStarSkin;
        Ref<CalendarNewOutfitAnimation> newOutfit;
        Ref<CalendarNewBookmarkAnimation> newBookmark;
        Ref<FakeUiParticlesFlying> flyingStars;
        /// Between bookmarks that unfold without a celebration.
        float bookmarkAppearanceDelay = 0.25f;
    };

    /// Shows the counters and the bookmarks of the page as they were before the level, ready for the steps.
    CalendarRewardSequence(CalendarRewards rewards, LevelDescription level, CalendarItem& page, Animations animations);

    /// Ends after the last step, true; or false once the page has been released, when no further step plays.
    /// `unfoldBookmarks` is false when the bookmarks are left to their lesson.
    Task<bool> Play(bool unfoldBookmarks);

    /// Each ends when the next step may start, after a frame when there is nothing to play.
    Task<> PlayStreakAnimation();
    Task<> PlayStarSkinUnlockedAnimation();

private:
    Task<> RunSteps(bool unfoldBookmarks, Completion<bool> ended);
    Task<> EndWhenReleased(Completion<bool> ended);
    /// The page's appearance paces the steps that come before the stars.
    Task<> PlayLevelRewards(Task<> appearance);
    Task<> PlayCollectionIndicatorAppearance();
    Task<> RunCollectionProgress();
    Task<> PlayCollectionItemUnlocked();
    Task<> RunFlyingStars(CalendarRewards::StarFlight flight);
    Task<> UnfoldBookmarks();

    const CalendarRewards m_rewards;
    const LevelDescription m_level;
    const Animations m_animations;
    const Ref<CalendarItem> m_page;
    /// Set once the page has its grid, and the level's day on it.
    Ref<CalendarMonthContent> m_grid;
    Ref<CalendarDay> m_day;
    bool m_released = false;

    /// The steps, which end with the page.
    Scope m_steps;
    Scope m_scope;
};

}  // namespace Tandwick
