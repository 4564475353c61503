// The calendar screen's appearance sequences: the plain one, the rewards of the level just played, the restoration
// of a streak, and the tutorials that may follow them.

#include <functional>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/BackButton/BackButton.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmark.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarNewBookmarkAnimation.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarTodayMarker.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarGlumphSkinIndicator.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarTutorialDynamicMask.h"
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
#include "Game/Scenes/Menu/Calendar/Rewards/StreakRestorationViaShieldsAnimation.h"
#include "Game/Scenes/Menu/Effects/FakeUiParticlesFlying.h"
#include "Game/Scenes/Menu/Statistics/StatisticsButtonIndicator.h"
#include "Game/Tutorial/TutorialFullscreenOverlaySequence.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

constexpr float kFlySeconds = 0.8f;
constexpr float kStarEmissionSeconds = 0.1f;
constexpr float kFromGameplayDelay = 0.1f;
constexpr float kRestorationOverlap = 0.1f;

GameProgress& Progress() {
    return Services::Get<OrvaneController>().GetProgress();
}

/// Brings a counter of the page up to date as a gain lands on it, if the counter is still there.
std::function<void()> ShowCurrentShields(CalendarItem* page) {
    const Ref<ShieldsIndicator> shields = page ? page->shieldsIndicator() : Ref<ShieldsIndicator>();
    return [shields] {
        if (shields) {
            shields->ForceSetValue(Progress().GetShieldsCurrent());
        }
    };
}

std::function<void()> ShowCurrentHints(CalendarItem* page) {
    const Ref<HintsIndicator> hints = page ? page->hintsIndicator() : Ref<HintsIndicator>();
    return [hints] {
        if (hints) {
            hints->ForceSetValueOrInfinity(Progress().GetHintsCurrent());
        }
    };
}

/// In the order of CalendarRewards::bookmarks.
std::array<Ref<CalendarBookmark>, 3> BookmarksInOrder(CalendarBookmarks& bookmarks) {
    return {bookmarks.dailyPlay(), bookmarks.monthCompleted(), bookmarks.perfectMonth()};
}

}  // namespace

Task<> CalendarMenuController::RunAppearanceAnimation() {
    SetBottomButtonsVisibility(false);
    co_await RunAppearanceInnerSequence();
    SetBottomButtonsVisibility(true);
    OnCalendarMenuAppeared();
}

Task<> CalendarMenuController::RunAppearanceInnerSequence() {
    m_calendarStarAnimation->Object().SetActive(false);
    m_playingAnimation = true;
    m_touchBlocker->SetActive(true);
    co_await Until([this] { return currentCalendar() != nullptr; });
    currentCalendar()->bookmarks().Hide();
    const bool animateShowBookmarks = !ShouldStartBookmarksTutorial();
    m_rewards = RewardsOfTheLevelPlayed();
    if (m_rewards) {
        co_await RunRewardSequence(animateShowBookmarks);
        co_return;
    }
    co_await PlayDefaultAnimation(animateShowBookmarks);
    FinishAppearance();
}

std::optional<CalendarRewards> CalendarMenuController::RewardsOfTheLevelPlayed() const {
    const auto& level = settings().starAnimationLevel;
    const auto& before = settings().starAnimationOriginalState;
    // A level older than the months shown has no page to play its rewards on.
    if (!level || !before || !IndexOf(level->levelPack())) {
        return std::nullopt;
    }
    return CalendarRewards::Of(*before, Progress(), Services::Get<ProtectedTime>().UtcNow(),
                               Services::Get<LevelPackRegistry>(), Services::Get<DailyBonuses>(),
                               Services::Get<WinStreakRewards>(), *level);
}

void CalendarMenuController::FinishAppearance() {
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(false);
    m_playingAnimation = false;
}

Task<> CalendarMenuController::PlayDefaultAnimation(bool animateShowBookmarks) {
    Task<> appearance;
    if (settings().backToMenuScreen == BackToMenu::Screen::MainMenu) {
        appearance = m_animationHelper->PlayAppearanceWithScroll();
    } else {
        const float delay = settings().fromGameplay ? kFromGameplayDelay : 0.0f;
        appearance = m_animationHelper->PlayAppearanceOld(delay);
        if (delay > 0) {
            co_await Seconds(delay);
        }
    }
    co_await NextFrame();
    SetBottomButtonsVisibility(true);
    while (!appearance.IsDone()) {
        if (CalendarItem* initial = initialPackCalendar(); animateShowBookmarks && initial) {
            initial->bookmarks().Hide();
        }
        co_await NextFrame();
    }
    if (!animateShowBookmarks) {
        co_return;
    }
    co_await Until([this] { return initialPackCalendar() != nullptr; });
    CalendarItem* initial = initialPackCalendar();
    initial->bookmarks().ShowBooksMarksAppearance(initial->pack());
}

Task<> CalendarMenuController::RunRewardSequence(bool animateShowBookmarks) {
    const CalendarRewards& rewards = *m_rewards;  // kept unchanged until the screen closes
    SetBottomButtonsVisibility(true);
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(false);
    PrepareRewardPage();
    m_speedUpTouchBlocker->SetActive(true);
    m_playingAnimation = true;

    co_await Until([this] { return currentCalendar() && currentCalendar()->month(); });
    CalendarMonthContent& grid = *currentCalendar()->month();
    grid.glumphSkinIndicator().Object().SetActive(false);
    CalendarDay* dayCell = grid.GetDay(*settings().starAnimationLevel);
    if (!dayCell) {
        FinishAppearance();
        co_return;
    }
    const Ref<CalendarDay> day = *dayCell;
    if (rewards.showStars) {
        day->SetStarsVisible(false);
    }
    if (rewards.showCrown) {
        m_crownAnimation->PrepareAnimation(grid.todayMarker(), *day);
    }
    co_await PlayLevelRewards(day, m_animationHelper->PlayAppearanceNoButtons());
    co_await PlayStreakAnimation();
    co_await PlayStarSkinUnlockedAnimation();
    co_await PlayCollectionIndicatorAppearance();
    co_await RunCollectionProgress();

    CalendarItem* initial = initialPackCalendar();
    if (!initial) {
        Log::Error("[CalenderMenuController] Break animation sequence! Initial pack can`t be null, index was {}",
                   m_initialPackIndex);
        FinishAppearance();
        co_return;
    }
    if (animateShowBookmarks) {
        co_await UnfoldRewardBookmarks(*initial);
    }
    if (rewards.delayedButtons) {
        co_await m_animationHelper->PlayAppearanceOnlyButtons();
    }
    FinishAppearance();
}

void CalendarMenuController::PrepareRewardPage() {
    CalendarItem* page = currentCalendar();
    if (!page) {
        return;
    }
    if (const auto hints = page->hintsIndicator()) {
        hints->ForceSetValueOrInfinity(m_rewards->hintsBefore);
    }
    if (const auto shields = page->shieldsIndicator()) {
        shields->ForceSetValue(m_rewards->shieldsBefore);
    }
    const auto gains = m_rewards->bookmarks();
    const auto bookmarks = BookmarksInOrder(page->bookmarks());
    for (std::size_t i = 0; i < gains.size(); ++i) {
        if (gains[i].gained()) {
            bookmarks[i]->Object().SetActive(false);
        }
    }
}

Task<> CalendarMenuController::PlayLevelRewards(Ref<CalendarDay> day, Task<> appearance) {
    const CalendarRewards& rewards = *m_rewards;
    // The first step waits for the page to appear, and each later one before the stars as long again.
    const float pause = m_animationHelper->appearanceNoButtonsLength();
    auto afterAppearance = [&]() -> Task<> {
        if (!appearance.IsDone()) {
            co_await appearance;
        } else {
            co_await Seconds(pause);
        }
    };
    if (rewards.showShields) {
        co_await afterAppearance();
        std::function<void()> showCount = ShowCurrentShields(currentCalendar());
        co_await m_newShieldAnimation->PlayAnimation(rewards.newShields, std::move(showCount));
    }
    if (rewards.newHints > 0) {
        co_await afterAppearance();
        std::function<void()> showCount = ShowCurrentHints(currentCalendar());
        co_await m_newHintAnimation->PlayAnimation(rewards.newHints, std::move(showCount));
    }
    if (rewards.showStars && day) {
        m_calendarStarAnimation->Object().SetActive(true);
        co_await m_calendarStarAnimation->PlayAnimation(day, rewards.record, rewards.previous);
    }
    if (rewards.showCrown && day && currentCalendar() && currentCalendar()->month()) {
        if (!rewards.showStars) {
            co_await afterAppearance();
        }
        co_await m_crownAnimation->PlayAnimation(currentCalendar()->month()->todayMarker(), day);
    }
}

Task<> CalendarMenuController::PlayCollectionIndicatorAppearance() {
    if (!currentCalendar() || !currentCalendar()->month()) {
        co_return;
    }
    const CalendarRewards& rewards = *m_rewards;
    const CollectionUnlockStatus& had = rewards.statusBefore;
    CalendarGlumphSkinIndicator& indicator = currentCalendar()->month()->glumphSkinIndicator();
    indicator.Object().SetActive(true);
    indicator.Init(rewards.levelPack, had);
    Task<> appearance = indicator.PlayAppearance(rewards.indicatorBar);
    if (had.shouldShowProgressBar()) {
        indicator.SetStarsCount(had.starProgressBarCurrent, had.starProgressBarRequired, true);
    }
    if (rewards.delayedButtons) {
        co_await appearance;
    } else {
        co_await WhenAll(std::move(appearance), m_animationHelper->PlayAppearanceOnlyButtons());
    }
}

Task<> CalendarMenuController::RunCollectionProgress() {
    const CalendarRewards& rewards = *m_rewards;
    if (!rewards.monthStarsGained) {
        co_return;
    }
    co_await RunFlyingStars(rewards.flight);
    if (rewards.unlockedNow && currentCalendar() && currentCalendar()->month()) {
        co_await PlayCollectionItemUnlocked();
    }
    if (currentCalendar() && currentCalendar()->month()) {
        currentCalendar()->month()->ShowBonusStars(rewards.bonusStarsReceived);
    }
}

Task<> CalendarMenuController::PlayCollectionItemUnlocked() {
    const CalendarRewards& rewards = *m_rewards;
    const CollectionUnlockStatus& status = rewards.status;
    static_cast<void>(currentCalendar()->month()->glumphSkinIndicator().PlayDisappearance());  // behind the unlock
    co_await m_newOutfitAnimation->PlayAnimation(rewards.levelPack,
                                                 rewards.statusBefore.slotsYetToUnlockSorted.front().type);
    if (!currentCalendar() || !currentCalendar()->month()) {
        co_return;
    }
    CalendarGlumphSkinIndicator& again = currentCalendar()->month()->glumphSkinIndicator();
    again.Init(rewards.levelPack, status);
    if (status.shouldShowProgressBar()) {
        again.SetStarsCount(0, status.starProgressBarRequired, true);
    }
    co_await again.PlayAppearance(status.shouldShowProgressBar());
    if (rewards.nextFlight) {
        co_await RunFlyingStars(*rewards.nextFlight);
    } else if (status.starProgressBarCurrent != 0) {
        currentCalendar()->month()->glumphSkinIndicator().SetStarsCount(status.starProgressBarCurrent,
                                                                        status.starProgressBarRequired, true);
    }
}

Task<> CalendarMenuController::RunFlyingStars(CalendarRewards::StarFlight flight) {
    const auto [from, to, max, bar] = flight;
    if (!settings().starAnimationLevel || to - from <= 0 || m_flyingParticlesStars->particlesConfig.empty() ||
        !currentCalendar() || !currentCalendar()->month()) {
        co_return;
    }
    CalendarMonthContent& grid = *currentCalendar()->month();
    CalendarDay* day = grid.GetDay(*settings().starAnimationLevel);
    if (!day) {
        co_return;
    }
    CalendarGlumphSkinIndicator& indicator = grid.glumphSkinIndicator();
    auto& stars = m_flyingParticlesStars->particlesConfig.front();
    stars.emissionCount = to - from;
    stars.emissionDuration = kStarEmissionSeconds * (to - from);
    stars.flyDurationRange = Vec2(kFlySeconds);
    stars.playOnDestroyedEffect = true;
    stars.onParticleDestroyedEffect = indicator.starGainedEffect();
    const Ref<FeedbackPlayer> collected = grid.onGlumphStarCollectedEffect();
    stars.onParticleDestroyed = bar ? FakeUiParticlesFlying::Callback{} : [collected](const auto&) {
        if (collected) {
            collected->Play();
        }
    };
    Ref<SceneObject> target = indicator.Object();
    if (bar) {
        indicator.SetStarsCount(from, max, true);
        stars.emissionDuration = indicator.GetStarsCounterAnimationDuration(from, to);
        stars.playOnDestroyedEffect = false;
        if (grid.flyingParticlesStarsTo()) {
            target = grid.flyingParticlesStarsTo();
        }
    }
    const float emission = stars.emissionDuration;
    m_flyingParticlesStars->Run(day->Object(), *target, true);
    if (!bar) {
        co_await Seconds(emission + kFlySeconds);
        co_return;
    }
    co_await Seconds(kFlySeconds);
    indicator.AnimateStarsCounter(from, to, max);
    co_await Seconds(emission + kFlySeconds - indicator.GetStarsCounterAnimationDuration(from, to));
}

Task<> CalendarMenuController::UnfoldRewardBookmarks(Ref<CalendarItem> page) {
    using Celebration = Task<> (CalendarNewBookmarkAnimation::*)();
    constexpr std::array<Celebration, 3> celebrations{&CalendarNewBookmarkAnimation::ShowDailyPlayGained,
                                                      &CalendarNewBookmarkAnimation::ShowMonthCompleteGained,
                                                      &CalendarNewBookmarkAnimation::ShowPerfectMonthGained};
    const auto steps = m_rewards->bookmarks();
    const auto bookmarks = BookmarksInOrder(page->bookmarks());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CalendarRewards::Bookmark step = steps[i];
        const Ref<CalendarBookmark>& bookmark = bookmarks[i];
        if (!bookmark) {
            break;
        }
        if (step.gained()) {
            co_await std::invoke(celebrations[i], *m_newBookmarkAnimation);
            co_await EndOfFrame();
            bookmark->Object().SetActive(true);
            co_await bookmark->ShowUnlockAnimation(true, true);
        } else if (step.before && step.earned) {
            bookmark->Object().SetActive(true);
        } else if (step.reachable) {
            co_await EndOfFrame();
            bookmark->Object().SetActive(true);
            static_cast<void>(bookmark->ShowUnlockAnimation(step.earned, true));  // the next one starts while it plays
            co_await Seconds(m_bookmarkAppearanceDelay);
        } else {
            bookmark->Object().SetActive(step.earned);
        }
    }
}

Task<> CalendarMenuController::PlayStreakAnimation() {
    if (!m_rewards || !m_rewards->streak) {
        co_await Seconds(0);
        co_return;
    }
    const auto [from, to, isMedal] = *m_rewards->streak;
    co_await m_streakAnimation->PlayAnimation(from, to, isMedal);
}

Task<> CalendarMenuController::PlayStarSkinUnlockedAnimation() {
    if (!m_rewards || !m_rewards->starSkinUnlocked) {
        co_await Seconds(0);
        co_return;
    }
    co_await m_newStarSkinAnimation->PlayAnimation();
}

Task<> CalendarMenuController::RunAppearanceStreakRestoredAnimation(StreakRestoredCalendarAnimationData data) {
    m_playingAnimation = true;
    m_touchBlocker->SetActive(true);
    SetBottomButtonsVisibility(false);
    co_await Until([this] { return currentCalendar() && currentCalendar()->month(); });
    SetBottomButtonsVisibility(true);
    m_streakRestorationViaShieldsAnimation->PrepareForAnimation(*currentCalendar(), m_todayLevel, data.daysRestored());
    co_await m_animationHelper->PlayAppearanceNoButtons(kRestorationOverlap);
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(true);
    co_await m_streakRestorationViaShieldsAnimation->Play(m_todayLevel, data.daysRestored());
    co_await m_animationHelper->PlayAppearanceOnlyButtons();
    SetBottomButtonsVisibility(true);
    FinishAppearance();
    OnCalendarMenuAppeared();
}

void CalendarMenuController::OnCalendarMenuAppeared() {
    FinishAppearance();
    if (settings().shakeStreakIndicator) {
        m_statisticsButtonIndicators->ShakeWinStreaks();
    }
    // A player on the way out is taught another time.
    if (!m_afterRewards && !TryToStartCalendarUsageTutorial() && !TryToStartSwipeMonthTutorial()) {
        TryToStartBookmarksTutorial();
    }
    ReportPageShown();
}

void CalendarMenuController::StartTutorial(TutorialFullscreenOverlaySequence& tutorial, std::string type,
                                           std::function<void()> onEnd) {
    Keep(tutorial.onCompleted.Connect([this, type, onEnd] {
        if (onEnd) {
            onEnd();
        }
        m_mainBackButton->SetEnabled(true);
        m_touchBlocker->SetActive(false);
        m_speedUpTouchBlocker->SetActive(false);
        if (auto* analytics = Services::TryGet<Analytics>()) {
            analytics->OnTutorialFinished(type);
        }
    }));
    tutorial.Play();
    m_mainBackButton->SetEnabled(false);
    m_touchBlocker->SetActive(true);
    if (auto* analytics = Services::TryGet<Analytics>()) {
        analytics->OnTutorialStarted(type);
    }
}

bool CalendarMenuController::TryToStartCalendarUsageTutorial() {
    GameProgress& progress = Progress();
    if (progress.tutorialCalendarUsagePassed || !settings().starAnimationLevel) {
        return false;
    }
    m_showedTutorial = true;
    if (m_todayLevel.levelDate().Day() != 1 && currentCalendar() && currentCalendar()->month()) {
        m_tutorialDynamicMask->AdaptMask(currentCalendar()->month()->rows());
        StartTutorial(*m_usageTutorialMain, "Calendar", {});
    }
    progress.tutorialCalendarUsagePassed = true;
    Services::Get<OrvaneController>().CommitProgress();
    return true;
}

bool CalendarMenuController::TryToStartSwipeMonthTutorial() {
    GameProgress& progress = Progress();
    if (m_showedTutorial || !settings().starAnimationLevel || !progress.tutorialCalendarUsagePassed ||
        progress.tutorialCalendarSwipeMonthPassed) {
        return false;
    }
    m_showedTutorial = true;
    StartTutorial(*m_swipeMonthTutorial, "SwipeMonth", {});
    progress.tutorialCalendarSwipeMonthPassed = true;
    Services::Get<OrvaneController>().CommitProgress();
    return true;
}

bool CalendarMenuController::ShouldStartBookmarksTutorial() const {
    const GameProgress& progress = Services::Get<OrvaneController>().GetProgress();
    if (progress.tutorialBookmarksPassed || !progress.tutorialCalendarUsagePassed ||
        !progress.tutorialCalendarSwipeMonthPassed || !settings().starAnimationLevel || m_showedTutorial) {
        return false;
    }
    const CalendarItem* page = currentCalendar();
    if (!page || !page->pack().GetFirstLevel().isValid()) {
        return false;
    }
    return !page->month() || !page->month()->validDays().empty();
}

void CalendarMenuController::TryToStartBookmarksTutorial() {
    if (!ShouldStartBookmarksTutorial()) {
        return;
    }
    StopRoutines();
    ResetInteractionAndAnimations();
    m_showedTutorial = true;
    CalendarItem& page = *currentCalendar();
    page.bookmarks().SetPack(page.pack());
    TutorialFullscreenOverlaySequence& tutorial = page.bookmarks().tutorial();
    StartTutorial(tutorial, "CalendarBadges", [] {
        Progress().tutorialBookmarksPassed = true;
        Services::Get<OrvaneController>().CommitProgress();
    });
    if (tutorial.isCompleted()) {
        tutorial.onCompleted.Emit();
    }
}

}  // namespace Tandwick
