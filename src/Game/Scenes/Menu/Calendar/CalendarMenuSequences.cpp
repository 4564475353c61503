// The calendar screen's appearance sequences: the plain one, the rewards of the level just played, the restoration
// of a streak, and the tutorials that may follow them.

#include <functional>

#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/BackButton/BackButton.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/Calendar/CalendarRewardSequence.h"
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarTutorialDynamicMask.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStarAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/StreakRestorationViaShieldsAnimation.h"
#include "Game/Scenes/Menu/Statistics/StatisticsButtonIndicator.h"
#include "Game/Tutorial/TutorialFullscreenOverlaySequence.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

// In seconds. PlayDefaultAnimation hands it to the animation and also waits it out itself, so
// after leaving a level the bottom buttons come back no sooner than this.
constexpr float kFromGameplayDelay = 0.1f;
constexpr float kRestorationOverlap = 0.1f;

}  // namespace

// Both branches of the inner sequence show the bottom buttons early, once their own animation is
// under way; the call after it makes the end state the same for both. OnCalendarMenuAppeared has
// to come last, since it lowers the touch blockers and may start a tutorial over the finished
// page.
Task<> CalendarMenuController::RunAppearanceAnimation() {
    SetBottomButtonsVisibility(false);
    co_await RunAppearanceInnerSequence();
    SetBottomButtonsVisibility(true);
    OnCalendarMenuAppeared();
}

// The flag and the touch blocker go up before the first wait, so they already hold while the
// carousel has no current page. Each branch must end in FinishAppearance, or the screen would stay
// blocked.
Task<> CalendarMenuController::RunAppearanceInnerSequence() {
    m_calendarStarAnimation->Object().SetActive(false);
    m_playingAnimation = true;
    m_touchBlocker->SetActive(true);
    co_await Until([this] { return currentCalendar() != nullptr; });
    // Taken once and kept across the waits below, so the rewards play on this page whichever page
    // is current later.
    const Ref<CalendarItem> page = *currentCalendar();
    page->bookmarks().Hide();
    // When the bookmarks tutorial is due, the bookmarks stay hidden through the animations, and
    // TryToStartBookmarksTutorial fills them in afterwards.
    const bool animateShowBookmarks = !ShouldStartBookmarksTutorial();
    if (std::optional<CalendarRewards> rewards = RewardsOfTheLevelPlayed()) {
        co_await RunRewardSequence(page, std::move(*rewards), animateShowBookmarks);
        co_return;
    }
    co_await PlayDefaultAnimation(animateShowBookmarks);
    FinishAppearance();
}

// Needs the level, the state saved before it and a page for its month; without any one of them the
// plain appearance plays instead. The rewards are worked out by comparing that saved state with
// the player's progress now.
std::optional<CalendarRewards> CalendarMenuController::RewardsOfTheLevelPlayed() const {
    const auto& level = settings().starAnimationLevel;
    const auto& before = settings().starAnimationOriginalState;
    // A level older than the months shown has no page to play its rewards on.
    if (!level || !before || !IndexOf(level->levelPack())) {
        return std::nullopt;
    }
    return CalendarRewards::Of(*before, m_player->GetProgress(), Services::Get<ProtectedTime>().UtcNow(), *m_registry,
                               Services::Get<DailyBonuses>(), Services::Get<WinStreakRewards>(), *level);
}

// Sets fixed values only, so calling it twice does no harm: each sequence calls it at its own end,
// and OnCalendarMenuAppeared calls it again.
void CalendarMenuController::FinishAppearance() {
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(false);
    m_playingAnimation = false;
}

// Coming from the main menu the page scrolls in; from elsewhere the older appearance plays,
// delayed by 0.1 s after a level that was left unfinished. The animation runs on its own while
// this method brings back the buttons and keeps the bookmarks hidden, and they unfold only once it
// is done.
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
    // The page is looked up afresh in each frame, because it can be missing at first, and its
    // bookmarks are hidden again each time so that none shows before its own appearance.
    while (!appearance.IsDone()) {
        if (CalendarItem* initial = initialPackCalendar(); animateShowBookmarks && initial) {
            initial->bookmarks().Hide();
        }
        co_await NextFrame();
    }
    if (!animateShowBookmarks) {
        co_return;
    }
    // The animation can end before the page of the initial month exists. Nothing suspends between
    // this wait and the use of the pointer, so it is still good there.
    co_await Until([this] { return initialPackCalendar() != nullptr; });
    CalendarItem* initial = initialPackCalendar();
    initial->bookmarks().ShowBooksMarksAppearance(initial->pack());
}

// Swaps the full touch blocker for the speed-up one. The level can be dereferenced unchecked
// because RewardsOfTheLevelPlayed gave rewards only when it was set. The sequence object lives in
// this coroutine, so its running steps may refer to it until Play returns.
Task<> CalendarMenuController::RunRewardSequence(Ref<CalendarItem> page, CalendarRewards rewards,
                                                 bool animateShowBookmarks) {
    SetBottomButtonsVisibility(true);
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(true);
    m_playingAnimation = true;
    CalendarRewardSequence sequence(std::move(rewards), *settings().starAnimationLevel, *page,
                                    {
                                        .screen = m_animationHelper,
                                        .newShield = m_newShieldAnimation,
                                        .newHint = m_newHintAnimation,
                                        .stars = m_calendarStarAnimation,
                                        .crown = m_crownAnimation,
                                        .streak = m_streakAnimation,
                                        .newStarSkin = m_newStarSkinAnimation,
                                        .newOutfit = m_newOutfitAnimation,
                                        .newBookmark = m_newBookmarkAnimation,
                                        .flyingStars = m_flyingParticlesStars,
                                        .bookmarkAppearanceDelay = m_bookmarkAppearanceDelay,
                                    });
    const bool finished = co_await sequence.Play(animateShowBookmarks);
    // False means the page was released before the steps ended. The appearance is finished all the
    // same, so the blockers come down.
    if (!finished) {
        Log::Error("[CalenderMenuController] Break animation sequence! Initial pack can`t be null, index was {}",
                   m_initialPackIndex);
    }
    FinishAppearance();
}

// Runs in place of RunAppearanceAnimation, so it handles the buttons and calls
// OnCalendarMenuAppeared itself. The days to play are the difference of the two streaks: from 5 to
// 8 gives 3. The page is prepared before it appears, and the remaining buttons arrive only after
// the restoration.
Task<> CalendarMenuController::RunAppearanceStreakRestoredAnimation(StreakRestoredCalendarAnimationData data) {
    m_playingAnimation = true;
    m_touchBlocker->SetActive(true);
    SetBottomButtonsVisibility(false);
    // PrepareForAnimation gets the page itself, so both the page and its month content must be
    // there first.
    co_await Until([this] { return currentCalendar() && currentCalendar()->month(); });
    SetBottomButtonsVisibility(true);
    m_streakRestorationViaShieldsAnimation->PrepareForAnimation(*currentCalendar(), m_todayLevel, data.daysRestored(),
                                                                m_player->GetProgress().GetShieldsCurrent());
    co_await m_animationHelper->PlayAppearanceNoButtons(kRestorationOverlap);
    m_touchBlocker->SetActive(false);
    m_speedUpTouchBlocker->SetActive(true);
    const int shields = m_player->GetProgress().GetShieldsCurrent();
    co_await m_streakRestorationViaShieldsAnimation->Play(m_todayLevel, data.daysRestored(), shields);
    co_await m_animationHelper->PlayAppearanceOnlyButtons();
    SetBottomButtonsVisibility(true);
    FinishAppearance();
    OnCalendarMenuAppeared();
}

// The conditions short-circuit, so at most one tutorial starts per appearance: usage first, then
// swiping, then bookmarks. The page is reported whether or not one starts.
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

// Locks the back button and raises the touch blocker until the tutorial completes. The handler
// runs long after this call, so it holds its own copies of type and onEnd. Analytics is optional
// here, and without it the tutorial runs just the same.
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

// Marked as passed when it starts, not when it completes, so a player who leaves halfway is not
// shown it again. If today is the 1st, or the page has no month yet, nothing plays, but it still
// counts as passed and returns true, which holds the other tutorials back for this visit.
bool CalendarMenuController::TryToStartCalendarUsageTutorial() {
    GameProgress& progress = m_player->GetProgress();
    if (progress.tutorialCalendarUsagePassed || !settings().starAnimationLevel) {
        return false;
    }
    m_showedTutorial = true;
    const CalendarItem* page = currentCalendar();
    if (m_todayLevel.levelDate().Day() != 1 && page && page->month()) {
        m_tutorialDynamicMask->AdaptMask(page->month()->rows(), Services::Get<ProtectedTime>());
        StartTutorial(*m_usageTutorialMain, "Calendar", {});
    }
    progress.tutorialCalendarUsagePassed = true;
    m_player->CommitProgress();
    return true;
}

// Waits for a later visit than the usage tutorial, because m_showedTutorial is set by that one. It
// too is saved as passed when it starts.
bool CalendarMenuController::TryToStartSwipeMonthTutorial() {
    GameProgress& progress = m_player->GetProgress();
    if (m_showedTutorial || !settings().starAnimationLevel || !progress.tutorialCalendarUsagePassed ||
        progress.tutorialCalendarSwipeMonthPassed) {
        return false;
    }
    m_showedTutorial = true;
    StartTutorial(*m_swipeMonthTutorial, "SwipeMonth", {});
    progress.tutorialCalendarSwipeMonthPassed = true;
    m_player->CommitProgress();
    return true;
}

// Asked twice: before the animations, to keep the bookmarks hidden, and after them, to start the
// tutorial. It changes nothing, so both calls are free to repeat the test. A month not loaded yet
// passes, but a loaded one without valid days does not.
bool CalendarMenuController::ShouldStartBookmarksTutorial() const {
    const GameProgress& progress = m_player->GetProgress();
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
    // Unlike the other two tutorials, this one is saved as passed only on completion, so it can
    // come again if the player leaves early.
    StartTutorial(tutorial, "CalendarBadges", [&player = *m_player] {
        player.GetProgress().tutorialBookmarksPassed = true;
        player.CommitProgress();
    });
    // A tutorial already complete at this point would leave the controls locked by StartTutorial.
    // Emitting the signal runs the handler connected there, which saves the progress and unlocks
    // them.
    if (tutorial.isCompleted()) {
        tutorial.onCompleted.Emit();
    }
}

}  // namespace Tandwick
