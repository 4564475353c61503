// The calendar screen's appearance sequences: the plain one, the rewards of the level just played, the restoration
// of a streak, and the tutorials that may follow them.

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Time.h"
#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/DailyBonuses/DailyBonusesConfig.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/OriginalSaveState.h"
#include "Game/Scenes/Menu/BackButton/BackButton.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmark.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarkState.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarNewBookmarkAnimation.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarGlumphSkinIndicator.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarTutorialDynamicMask.h"
#include "Game/Scenes/Menu/Calendar/Indicators/HintsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Indicators/ShieldsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarCrownAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewHintAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewOutfitAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewShieldAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewStarSkinAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStarAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStreakAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/StreakRestorationViaShieldsAnimation.h"
#include "Game/Scenes/Menu/Effects/FakeUiParticlesFlying.h"
#include "Game/Scenes/Menu/Statistics/StatisticsButtonIndicator.h"
#include "Game/Tutorial/TutorialFullscreenOverlaySequence.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

/// The hints that a player has while hints are free, and that count once that phase is over.
constexpr int kStartingHints = 5;
constexpr float kFlySeconds = 0.8f;
constexpr float kStarEmissionSeconds = 0.1f;
constexpr float kFromGameplayDelay = 0.1f;
constexpr float kRestorationOverlap = 0.1f;

GameProgress& Progress() {
    return Services::Get<OrvaneController>().GetProgress();
}

bool Gained(bool before, bool earned) {
    return !before && earned;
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

    const auto& level = settings().starAnimationLevel;
    const auto& before = settings().starAnimationOriginalState;
    // A level older than the months shown has no page to play its rewards on.
    const bool shown = level && IndexOf(level->levelPack()).has_value();
    const LevelRecord* record = shown && before ? Progress().TryGetLevelProgress(level->levelDate()) : nullptr;
    bool rewards = false;
    if (record) {
        const LevelRecord::Progress& previous = before->levelProgress;
        const LevelRecord::Progress& now = record->dailyIsBest() ? record->daily : record->any;
        const bool showStars = !previous.completed || previous.starsCollected < now.starsCollected;
        const bool showCrown = !before->crownCollected && now.crownCollected();
        const bool freeHintsEnded = before->freeHintsMode && !Progress().IsInfiniteHintsModeActive();
        rewards = showStars || showCrown || freeHintsEnded;
    }
    if (rewards) {
        co_await RunRewardSequence(animateShowBookmarks);
        co_return;
    }
    co_await PlayDefaultAnimation(animateShowBookmarks);
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(false);
    m_playingAnimation = false;
}

Task<> CalendarMenuController::PlayDefaultAnimation(bool animateShowBookmarks) {
    const double start = Time::Now();
    float duration = 0;
    if (settings().backToMenuScreen == BackToMenu::Screen::MainMenu) {
        duration = m_animationHelper->PlayAppearanceWithScroll();
    } else {
        const float delay = settings().fromGameplay ? kFromGameplayDelay : 0.0f;
        duration = m_animationHelper->PlayAppearanceOld(delay);
        if (delay > 0) {
            co_await Seconds(delay);
        }
    }
    co_await NextFrame();
    SetBottomButtonsVisibility(true);
    while (Time::Now() - start < duration) {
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
    const LevelDescription level = *settings().starAnimationLevel;
    const std::shared_ptr<const OriginalSaveState> before = settings().starAnimationOriginalState;
    const LevelRecord record = *Progress().TryGetLevelProgress(level.levelDate());
    const LevelRecord::Progress previous = before->levelProgress;
    const LevelRecord::Progress now = record.dailyIsBest() ? record.daily : record.any;
    const bool showStars = !previous.completed || previous.starsCollected < now.starsCollected;
    const bool showCrown = !before->crownCollected && now.crownCollected();
    const bool freeHintsEnded = before->freeHintsMode && !Progress().IsInfiniteHintsModeActive();

    SetBottomButtonsVisibility(true);
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(false);

    if (CalendarItem* page = currentCalendar()) {
        if (const auto hints = page->hintsIndicator()) {
            hints->ForceSetValueOrInfinity(before->freeHintsMode
                                               ? before->hintsTotal - kStartingHints
                                               : std::min(before->hintsTotal, Progress().GetHintsCurrent()));
        }
        if (const auto shields = page->shieldsIndicator()) {
            shields->ForceSetValue(before->shieldsTotal);
        }
    }

    const LevelPackDescription levelPack = level.levelPack();
    m_bonusStarsReceived = record.bonusStars - before->levelBonusStars;
    const CalendarBookmarkState reachable = CalendarBookmarkHelpers::GetBookmarksReachable(levelPack);
    const CalendarBookmarkState earned = CalendarBookmarkHelpers::GetBookmarksState(levelPack);
    const CalendarBookmarkState had = before->bookmarkState;
    if (CalendarItem* page = currentCalendar()) {
        CalendarBookmarks& bookmarks = page->bookmarks();
        const std::pair<CalendarBookmark*, bool> gains[] = {
            {&bookmarks.dailyPlay(), Gained(had.dailyPlayAcquired, earned.dailyPlayAcquired)},
            {&bookmarks.monthCompleted(), Gained(had.monthCompleteAcquired, earned.monthCompleteAcquired)},
            {&bookmarks.perfectMonth(), Gained(had.perfectMonthAcquired, earned.perfectMonthAcquired)},
        };
        for (const auto& [bookmark, gained] : gains) {
            if (gained) {
                bookmark->Object().SetActive(false);
            }
        }
    }

    m_speedUpTouchBlocker->SetActive(true);
    m_playingAnimation = true;

    co_await Until([this] { return currentCalendar() && currentCalendar()->month(); });
    CalendarMonthContent& grid = *currentCalendar()->month();
    grid.glumphSkinIndicator().Object().SetActive(false);
    CalendarDay* dayCell = grid.GetDay(level);
    if (!dayCell) {
        m_touchBlocker->SetActive(false);
        m_speedUpTouchBlocker->SetActive(false);
        m_playingAnimation = false;
        co_return;
    }
    const Ref<CalendarDay> day = *dayCell;
    if (showStars) {
        day->SetStarsVisible(false);
    }
    if (showCrown) {
        m_crownAnimation->PrepareAnimation(grid.todayMarker(), *day);
    }

    const float appearance = m_animationHelper->PlayAppearanceNoButtons();

    const int newShields = record.shieldsAcquired - before->levelShieldsAcquired;
    const DailyBonusValue* bonus = Services::Get<DailyBonuses>().GetBonusInfo(level.levelDate());
    const bool shieldWasDue = newShields == 0 && bonus && bonus->shieldsValue >= 1 && m_bonusStarsReceived > 0;
    if (newShields > 0 || shieldWasDue) {
        co_await Seconds(appearance);
        CalendarItem* page = currentCalendar();
        const float seconds =
            m_newShieldAnimation->PlayAnimation(page ? page->shieldsIndicator().Get() : nullptr, newShields);
        co_await Seconds(seconds);
    }

    const int newHints = record.hintsAcquired - before->levelHintsAcquired + (freeHintsEnded ? kStartingHints : 0);
    if (newHints > 0) {
        co_await Seconds(appearance);
        CalendarItem* page = currentCalendar();
        const float seconds =
            m_newHintAnimation->PlayAnimation(page ? page->hintsIndicator().Get() : nullptr, newHints);
        co_await Seconds(seconds);
    }

    if (showStars && day) {
        m_calendarStarAnimation->Object().SetActive(true);
        const float seconds = m_calendarStarAnimation->PlayAnimation(*day, record, previous);
        co_await Seconds(seconds);
    }

    if (showCrown && day && currentCalendar() && currentCalendar()->month()) {
        if (!showStars) {
            co_await Seconds(appearance);
        }
        const float seconds = m_crownAnimation->PlayAnimation(currentCalendar()->month()->todayMarker(), *day);
        co_await Seconds(seconds);
    }

    const float streak = PlayStreakAnimation();
    co_await Seconds(streak);
    const float starSkin = PlayStarSkinUnlockedAnimation();
    co_await Seconds(starSkin);

    const CollectionUnlockStatus status = CollectionUnlockStatus::Create(levelPack);
    const CollectionUnlockStatus& hadStatus = before->collectionUnlockStatus;
    const bool unlockedNow =
        !hadStatus.slotsYetToUnlockSorted.empty() && hadStatus.slotsUnlocked.size() < status.slotsUnlocked.size();
    const bool bookmarkGained = Gained(had.dailyPlayAcquired, earned.dailyPlayAcquired) ||
                                Gained(had.monthCompleteAcquired, earned.monthCompleteAcquired) ||
                                Gained(had.perfectMonthAcquired, earned.perfectMonthAcquired);
    const bool delayedButtons = unlockedNow || bookmarkGained;
    if (currentCalendar() && currentCalendar()->month()) {
        CalendarGlumphSkinIndicator& indicator = currentCalendar()->month()->glumphSkinIndicator();
        indicator.Object().SetActive(true);
        indicator.Init(levelPack, hadStatus);
        const float a = indicator.PlayAppearance(!status.slotsYetToUnlockSorted.empty() || unlockedNow);
        if (hadStatus.shouldShowProgressBar()) {
            indicator.SetStarsCount(hadStatus.starProgressBarCurrent, hadStatus.starProgressBarRequired, true);
        }
        const float b = delayedButtons ? 0.0f : m_animationHelper->PlayAppearanceOnlyButtons();
        co_await Seconds(std::max(a, b));
    }

    co_await RunCollectionProgress(levelPack, status, unlockedNow);

    CalendarItem* initial = initialPackCalendar();
    if (!initial) {
        Log::Error("[CalenderMenuController] Break animation sequence! Initial pack can`t be null, index was {}",
                   m_initialPackIndex);
    } else if (animateShowBookmarks) {
        const Ref<CalendarItem> page = *initial;
        struct Step {
            Ref<CalendarBookmark> bookmark;
            bool had;
            bool earned;
            bool reachable;
            float (CalendarNewBookmarkAnimation::*celebrate)();
        };
        CalendarBookmarks& bookmarks = page->bookmarks();
        const std::array<Step, 3> steps{{
            {bookmarks.dailyPlay(), had.dailyPlayAcquired, earned.dailyPlayAcquired, reachable.dailyPlayAcquired,
             &CalendarNewBookmarkAnimation::ShowDailyPlayGained},
            {bookmarks.monthCompleted(), had.monthCompleteAcquired, earned.monthCompleteAcquired,
             reachable.monthCompleteAcquired, &CalendarNewBookmarkAnimation::ShowMonthCompleteGained},
            {bookmarks.perfectMonth(), had.perfectMonthAcquired, earned.perfectMonthAcquired,
             reachable.perfectMonthAcquired, &CalendarNewBookmarkAnimation::ShowPerfectMonthGained},
        }};
        for (const Step& step : steps) {
            if (!step.bookmark) {
                break;
            }
            if (Gained(step.had, step.earned)) {
                const float celebration = ((*m_newBookmarkAnimation).*step.celebrate)();
                co_await Seconds(celebration);
                co_await EndOfFrame();
                step.bookmark->Object().SetActive(true);
                const float unfold = step.bookmark->ShowUnlockAnimation(true, true);
                co_await Seconds(unfold);
            } else if (step.had && step.earned) {
                step.bookmark->Object().SetActive(true);
            } else if (step.reachable) {
                co_await EndOfFrame();
                step.bookmark->Object().SetActive(true);
                step.bookmark->ShowUnlockAnimation(step.earned, true);
                co_await Seconds(m_bookmarkAppearanceDelay);
            } else {
                step.bookmark->Object().SetActive(step.earned);
            }
        }
    }
    if (initial && delayedButtons) {
        const float buttons = m_animationHelper->PlayAppearanceOnlyButtons();
        co_await Seconds(buttons);
    }
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(false);
    m_playingAnimation = false;
}

Task<> CalendarMenuController::RunCollectionProgress(LevelPackDescription levelPack, CollectionUnlockStatus status,
                                                     bool unlockedNow) {
    const CollectionUnlockStatus& had = settings().starAnimationOriginalState->collectionUnlockStatus;
    if (had.starsInMonthCollectedTotal >= status.starsInMonthCollectedTotal) {
        co_return;
    }
    const bool bar = had.shouldShowProgressBar();
    const int from = had.starProgressBarCurrent;
    const int max = had.starProgressBarRequired;
    const int to = unlockedNow ? max : status.starProgressBarCurrent;
    co_await RunFlyingStars(from, to, max, bar);

    if (unlockedNow && currentCalendar() && currentCalendar()->month()) {
        CalendarGlumphSkinIndicator& indicator = currentCalendar()->month()->glumphSkinIndicator();
        indicator.PlayDisappearance();
        const float outfit = m_newOutfitAnimation->PlayAnimation(levelPack, had.slotsYetToUnlockSorted.front().type);
        co_await Seconds(outfit);
        if (currentCalendar() && currentCalendar()->month()) {
            CalendarGlumphSkinIndicator& again = currentCalendar()->month()->glumphSkinIndicator();
            again.Init(levelPack, status);
            if (status.shouldShowProgressBar()) {
                again.SetStarsCount(0, status.starProgressBarRequired, true);
            }
            const float appearance = again.PlayAppearance(status.shouldShowProgressBar());
            co_await Seconds(appearance);
            if (status.starProgressBarCurrent != 0) {
                if (from > status.starProgressBarCurrent) {
                    co_await RunFlyingStars(0, status.starProgressBarCurrent, status.starProgressBarRequired,
                                            status.shouldShowProgressBar());
                } else {
                    currentCalendar()->month()->glumphSkinIndicator().SetStarsCount(
                        status.starProgressBarCurrent, status.starProgressBarRequired, true);
                }
            }
        }
    }
    if (currentCalendar() && currentCalendar()->month()) {
        currentCalendar()->month()->ShowBonusStars(m_bonusStarsReceived);
    }
}

Task<> CalendarMenuController::RunFlyingStars(int from, int to, int max, bool bar) {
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
    const float counting = indicator.AnimateStarsCounter(from, to, max);
    co_await Seconds(emission + kFlySeconds - counting);
}

float CalendarMenuController::PlayStreakAnimation() {
    const OriginalSaveState& before = *settings().starAnimationOriginalState;
    const GameProgress& progress = Progress();
    const CurrentStreak medal = GameProgressExtensions::GetWinSteakCurrentMedals(progress);
    if (medal.days > 0 && medal.streakIsSafe && before.winStreakMedal < medal.days) {
        return m_streakAnimation->PlayAnimation(before.winStreakMedal, medal.days, true);
    }
    const CurrentStreak daily = GameProgressExtensions::GetWinSteakCurrentDaily(progress);
    if (daily.days > 0 && daily.streakIsSafe && before.winStreakDaily < daily.days) {
        return m_streakAnimation->PlayAnimation(before.winStreakDaily, daily.days, false);
    }
    return 0;
}

float CalendarMenuController::PlayStarSkinUnlockedAnimation() {
    const int unlocked = GetUnlockedStarSkinsCount(Progress(), Services::Get<LevelPackRegistry>());
    if (settings().starAnimationOriginalState->totalStarSkinsUnlocked < unlocked) {
        return m_newStarSkinAnimation->PlayAnimation();
    }
    return 0;
}

Task<> CalendarMenuController::RunAppearanceStreakRestoredAnimation(StreakRestoredCalendarAnimationData data) {
    m_playingAnimation = true;
    m_touchBlocker->SetActive(true);
    SetBottomButtonsVisibility(false);
    co_await Until([this] { return currentCalendar() && currentCalendar()->month(); });
    SetBottomButtonsVisibility(true);
    m_streakRestorationViaShieldsAnimation->PrepareForAnimation(*currentCalendar(), m_todayLevel, data.daysRestored());
    const float appearance = m_animationHelper->PlayAppearanceNoButtons() - kRestorationOverlap;
    co_await Seconds(appearance);
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(true);
    const float restoration = m_streakRestorationViaShieldsAnimation->Play(m_todayLevel, data.daysRestored());
    co_await Seconds(restoration);
    const float buttons = m_animationHelper->PlayAppearanceOnlyButtons();
    co_await Seconds(buttons);
    SetBottomButtonsVisibility(true);
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(false);
    m_playingAnimation = false;
    OnCalendarMenuAppeared();
}

void CalendarMenuController::OnCalendarMenuAppeared() {
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(false);
    m_playingAnimation = false;
    if (settings().shakeStreakIndicator) {
        m_statisticsButtonIndicators->ShakeWinStreaks();
    }
    if (!TryToStartCalendarUsageTutorial() && !TryToStartSwipeMonthTutorial()) {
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
