/*
 * Plays the rewards of one level on its month page, step by step, moving the page from its state
 * before the level to its state now. The constructor winds the counters back and hides the newly
 * gained bookmarks, so it must run before the page is seen; Play then reveals the gains. Two
 * routines run side by side in Play, the steps and a watch on the page, and they report through
 * one shared completion. RunSteps finds the month grid and the day first, and the later steps rely
 * on both. The values in the rewards decide which steps run and which are skipped.
 */
#include "Game/Scenes/Menu/Calendar/CalendarRewardSequence.h"

#include <functional>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmark.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarNewBookmarkAnimation.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarTodayMarker.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarGlumphSkinIndicator.h"
#include "Game/Scenes/Menu/Calendar/Indicators/HintsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Indicators/ShieldsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarCrownAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarGainAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewOutfitAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewStarSkinAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStarAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStreakAnimation.h"
#include "Game/Scenes/Menu/Effects/FakeUiParticlesFlying.h"

namespace Tandwick {

namespace {

constexpr float kFlySeconds = 0.8f;
// Per star: without a progress bar, 5 stars leave over 0.5 s.
constexpr float kStarEmissionSeconds = 0.1f;

/// In the order of CalendarRewards::bookmarks.
std::array<Ref<CalendarBookmark>, 3> BookmarksInOrder(CalendarBookmarks& bookmarks) {
    // The constructor and UnfoldBookmarks pair this array by index with the gains, and the latter
    // also with its celebrations, so a change of order must be made in all of them.
    return {bookmarks.dailyPlay(), bookmarks.monthCompleted(), bookmarks.perfectMonth()};
}

}  // namespace

// The body reads m_rewards, as the parameter has been moved from by then. A page may lack either
// indicator, and that counter is then left out.
CalendarRewardSequence::CalendarRewardSequence(CalendarRewards rewards, LevelDescription level, CalendarItem& page,
                                               Animations animations)
    : m_rewards(std::move(rewards)), m_level(std::move(level)), m_animations(std::move(animations)), m_page(page) {
    if (const auto hints = page.hintsIndicator()) {
        hints->ForceSetValueOrInfinity(m_rewards.hintsBefore);
    }
    if (const auto shields = page.shieldsIndicator()) {
        shields->ForceSetValue(m_rewards.shieldsBefore);
    }
    const auto gains = m_rewards.bookmarks();
    const auto bookmarks = BookmarksInOrder(page.bookmarks());
    for (std::size_t i = 0; i < gains.size(); ++i) {
        if (gains[i].gained()) {
            bookmarks[i]->Object().SetActive(false);
        }
    }
}

// True when the steps ran to their end, false when the page was released first. The release is
// connected before the steps start, so even their first wait can be cut short. The steps use this
// object's members, so it must outlive the call.
Task<bool> CalendarRewardSequence::Play(bool unfoldBookmarks) {
    const Completion<bool> ended;
    m_page->onReleased.Connect(m_scope, [this] {
        m_released = true;
        m_steps.End();
    });
    m_scope.Run(EndWhenReleased(ended));
    m_steps.Run(RunSteps(unfoldBookmarks, ended));
    const bool finished = co_await ended;
    co_return finished;
}

// The second test covers a page that is gone without having sent its release signal.
Task<> CalendarRewardSequence::EndWhenReleased(Completion<bool> ended) {
    // The release itself comes in the middle of the carousel's update, which the next steps should not run inside.
    co_await Until([this] { return m_released || !m_page; });
    ended.SetResult(false);
}

// The order matters: what is to be revealed is hidden or prepared before the page appears, and the
// collection indicator is shown before stars fly to it.
Task<> CalendarRewardSequence::RunSteps(bool unfoldBookmarks, Completion<bool> ended) {
    co_await Until([this] { return m_page->month() != nullptr; });
    m_grid = *m_page->month();
    m_grid->glumphSkinIndicator().Object().SetActive(false);
    if (CalendarDay* day = m_grid->GetDay(m_level)) {
        m_day = *day;
    } else {
        // A month without this day has nowhere to play the rewards. That counts as a normal end,
        // not as a broken sequence.
        ended.SetResult(true);
        co_return;
    }
    if (m_rewards.showStars) {
        m_day->SetStarsVisible(false);
    }
    if (m_rewards.showCrown) {
        m_animations.crown->PrepareAnimation(m_grid->todayMarker(), *m_day);
    }
    co_await PlayLevelRewards(m_animations.screen->PlayAppearanceNoButtons());
    co_await PlayStreakAnimation();
    co_await PlayStarSkinUnlockedAnimation();
    co_await PlayCollectionIndicatorAppearance();
    co_await RunCollectionProgress();
    // False when the bookmarks tutorial is about to follow; bookmarks hidden by the constructor
    // then stay so until the tutorial sets them up.
    if (unfoldBookmarks) {
        co_await UnfoldBookmarks();
    }
    // The other half of the choice in PlayCollectionIndicatorAppearance: the buttons appear either
    // there, beside the indicator, or here, after everything else.
    if (m_rewards.delayedButtons) {
        co_await m_animations.screen->PlayAppearanceOnlyButtons();
    }
    ended.SetResult(true);
}

// With both new shields and new hints, the shields wait for the page and the hints then wait one
// more pause. The stars add no wait, and the crown waits only when no stars came before it.
Task<> CalendarRewardSequence::PlayLevelRewards(Task<> appearance) {
    // The first step waits for the page to appear, and each later one before the stars as long again.
    const float pause = m_animations.screen->appearanceNoButtonsLength();
    // Captures the task and the pause by reference, so what it returns must be awaited inside this
    // method.
    auto afterAppearance = [&]() -> Task<> {
        if (!appearance.IsDone()) {
            co_await appearance;
        } else {
            co_await Seconds(pause);
        }
    };
    if (m_rewards.showShields) {
        co_await afterAppearance();
        // Given to the animation to call, so the counter goes from the old value set by the
        // constructor to the new one when the animation chooses. It holds its own copies and
        // checks the indicator at the time of the call.
        std::function<void()> showCount = [shields = m_page->shieldsIndicator(), count = m_rewards.shieldsNow] {
            if (shields) {
                shields->ForceSetValue(count);
            }
        };
        co_await m_animations.newShield->PlayAnimation(m_rewards.newShields, std::move(showCount));
    }
    if (m_rewards.newHints > 0) {
        co_await afterAppearance();
        std::function<void()> showCount = [hints = m_page->hintsIndicator(), count = m_rewards.hintsNow] {
            if (hints) {
                hints->ForceSetValueOrInfinity(count);
            }
        };
        co_await m_animations.newHint->PlayAnimation(m_rewards.newHints, std::move(showCount));
    }
    if (m_rewards.showStars) {
        m_animations.stars->Object().SetActive(true);
        co_await m_animations.stars->PlayAnimation(m_day, m_rewards.record, m_rewards.previous);
    }
    if (m_rewards.showCrown) {
        if (!m_rewards.showStars) {
            co_await afterAppearance();
        }
        co_await m_animations.crown->PlayAnimation(m_grid->todayMarker(), m_day);
    }
}

Task<> CalendarRewardSequence::PlayStreakAnimation() {
    if (!m_rewards.streak) {
        co_await Seconds(0);
        co_return;
    }
    const auto [from, to, isMedal] = *m_rewards.streak;
    co_await m_animations.streak->PlayAnimation(from, to, isMedal);
}

Task<> CalendarRewardSequence::PlayStarSkinUnlockedAnimation() {
    if (!m_rewards.starSkinUnlocked) {
        co_await Seconds(0);
        co_return;
    }
    co_await m_animations.newStarSkin->PlayAnimation();
}

// Starts from the status before the level, so that the flying stars can carry the bar on from the
// old count.
Task<> CalendarRewardSequence::PlayCollectionIndicatorAppearance() {
    const CollectionUnlockStatus& had = m_rewards.statusBefore;
    CalendarGlumphSkinIndicator& indicator = m_grid->glumphSkinIndicator();
    indicator.Object().SetActive(true);
    indicator.Init(m_rewards.levelPack, had);
    Task<> appearance = indicator.PlayAppearance(m_rewards.indicatorBar);
    if (had.shouldShowProgressBar()) {
        indicator.SetStarsCount(had.starProgressBarCurrent, had.starProgressBarRequired, true);
    }
    if (m_rewards.delayedButtons) {
        co_await appearance;
    } else {
        co_await WhenAll(std::move(appearance), m_animations.screen->PlayAppearanceOnlyButtons());
    }
}

// Without stars gained for the month, the unlock and the bonus stars are skipped too. The first
// flight goes towards the old goal, and only then is the indicator switched to the next one.
Task<> CalendarRewardSequence::RunCollectionProgress() {
    if (!m_rewards.monthStarsGained) {
        co_return;
    }
    co_await RunFlyingStars(m_rewards.flight);
    if (m_rewards.unlockedNow) {
        co_await PlayCollectionItemUnlocked();
    }
    m_grid->ShowBonusStars(m_rewards.bonusStarsReceived);
}

// The item shown is the first slot still locked before the level, so unlockedNow must imply that
// this list is not empty. The indicator is then set up for the new status and appears again.
Task<> CalendarRewardSequence::PlayCollectionItemUnlocked() {
    const CollectionUnlockStatus& status = m_rewards.status;
    CalendarGlumphSkinIndicator& indicator = m_grid->glumphSkinIndicator();
    static_cast<void>(indicator.PlayDisappearance());  // behind the unlock
    co_await m_animations.newOutfit->PlayAnimation(m_rewards.levelPack,
                                                   m_rewards.statusBefore.slotsYetToUnlockSorted.front().type);
    indicator.Init(m_rewards.levelPack, status);
    if (status.shouldShowProgressBar()) {
        // The bar restarts at zero for the new goal. A next flight then fills it; without one, a
        // count other than zero is set directly below.
        indicator.SetStarsCount(0, status.starProgressBarRequired, true);
    }
    co_await indicator.PlayAppearance(status.shouldShowProgressBar());
    if (m_rewards.nextFlight) {
        co_await RunFlyingStars(*m_rewards.nextFlight);
    } else if (status.starProgressBarCurrent != 0) {
        indicator.SetStarsCount(status.starProgressBarCurrent, status.starProgressBarRequired, true);
    }
}

// Returns once the stars have had time to fly. From 3 to 7 without a bar, 4 stars leave over 0.4 s
// and fly for 0.8 s, so the wait is 1.2 s. No gain, or no particle configuration, returns at once.
Task<> CalendarRewardSequence::RunFlyingStars(CalendarRewards::StarFlight flight) {
    const auto [from, to, max, bar] = flight;
    FakeUiParticlesFlying& flying = *m_animations.flyingStars;
    if (to - from <= 0 || flying.particlesConfig.empty()) {
        co_return;
    }
    CalendarGlumphSkinIndicator& indicator = m_grid->glumphSkinIndicator();
    // A reference into the shared effect, so these values outlast the flight. An unlock can run
    // two flights in a row, with and without a bar, so each must set every field it depends on.
    auto& stars = flying.particlesConfig.front();
    stars.emissionCount = to - from;
    stars.emissionDuration = kStarEmissionSeconds * (to - from);
    stars.flyDurationRange = Vec2(kFlySeconds);
    stars.playOnDestroyedEffect = true;
    stars.onParticleDestroyedEffect = indicator.starGainedEffect();
    const Ref<FeedbackPlayer> collected = m_grid->onGlumphStarCollectedEffect();
    // With a bar the counter shows the gain, so landing stars trigger nothing; without one, each
    // plays the collected effect.
    stars.onParticleDestroyed = bar ? FakeUiParticlesFlying::Callback{} : [collected](const auto&) {
        if (collected) {
            collected->Play();
        }
    };
    Ref<SceneObject> target = indicator.Object();
    if (bar) {
        indicator.SetStarsCount(from, max, true);
        // Replaces the time per star, so that the stars leave over the same time as the counter
        // takes to run.
        stars.emissionDuration = indicator.GetStarsCounterAnimationDuration(from, to);
        stars.playOnDestroyedEffect = false;
        if (m_grid->flyingParticlesStarsTo()) {
            target = m_grid->flyingParticlesStarsTo();
        }
    }
    const float emission = stars.emissionDuration;
    flying.Run(m_day->Object(), *target, true);
    if (!bar) {
        co_await Seconds(emission + kFlySeconds);
        co_return;
    }
    // The counter starts one flight time after the launch, when the first star arrives.
    co_await Seconds(kFlySeconds);
    indicator.AnimateStarsCounter(from, to, max);
    co_await Seconds(emission + kFlySeconds - indicator.GetStarsCounterAnimationDuration(from, to));
}

// Takes the bookmarks in order. A newly gained one gets its celebration and then its unlock
// animation, both waited for; one held before and still earned just shows; one still within reach
// animates without being waited for; the rest show only if earned.
Task<> CalendarRewardSequence::UnfoldBookmarks() {
    using Celebration = Task<> (CalendarNewBookmarkAnimation::*)();
    constexpr std::array<Celebration, 3> celebrations{&CalendarNewBookmarkAnimation::ShowDailyPlayGained,
                                                      &CalendarNewBookmarkAnimation::ShowMonthCompleteGained,
                                                      &CalendarNewBookmarkAnimation::ShowPerfectMonthGained};
    const auto steps = m_rewards.bookmarks();
    const auto bookmarks = BookmarksInOrder(m_page->bookmarks());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CalendarRewards::Bookmark step = steps[i];
        const Ref<CalendarBookmark>& bookmark = bookmarks[i];
        // Ends the loop, so the bookmarks after a missing one are left as they are.
        if (!bookmark) {
            break;
        }
        if (step.gained()) {
            co_await std::invoke(celebrations[i], *m_animations.newBookmark);
            co_await EndOfFrame();
            bookmark->Object().SetActive(true);
            co_await bookmark->ShowUnlockAnimation(true, true);
        } else if (step.before && step.earned) {
            bookmark->Object().SetActive(true);
        } else if (step.reachable) {
            co_await EndOfFrame();
            bookmark->Object().SetActive(true);
            static_cast<void>(bookmark->ShowUnlockAnimation(step.earned, true));  // the next one starts while it plays
            // Staggers the starts: at the controller's default of 0.25 s, two reachable bookmarks
            // in a row begin about a quarter of a second apart.
            co_await Seconds(m_animations.bookmarkAppearanceDelay);
        } else {
            bookmark->Object().SetActive(step.earned);
        }
    }
}

}  // namespace Tandwick
