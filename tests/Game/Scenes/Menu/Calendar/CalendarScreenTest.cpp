#include "Engine/Core/Application.h"
#include "Engine/Text/Text.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/OriginalSaveState.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmark.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Indicators/ShieldsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/MenuContext.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Support/GameSceneTest.h"

namespace Tandwick {
namespace {

/// The calendar on 15 October 2024, in a registry that begins on 1 August 2024.
class CalendarScreenTest : public GameSceneTest {
protected:
    CalendarMenuController& Open(CalendarMenuSettings settings = {}, float seconds = 3) {
        RunUntil([] { return !Scenes::IsSomeSceneCurrentlyLoading(); });
        Scenes::SwitchTo<CalendarMenuController>(std::move(settings));
        EXPECT_TRUE(RunUntil([] {
            return SceneManager::Get().ActiveScene().Name() == CalendarMenuController::kSceneName &&
                   ObjectTracker::Exists<CalendarsInfiniteList>() && Carousel().selectedCalendar();
        }));
        RunSeconds(seconds);
        for (const Ref<SceneObject>& root : SceneManager::Get().AllRoots()) {
            if (const auto controller = root->Get<CalendarMenuController>()) {
                return *controller;
            }
        }
        throw std::logic_error("The calendar did not open");
    }

    static LevelDescription TodayLevelOf() { return Today().level; }
    static CalendarsInfiniteList& Carousel() { return One<CalendarsInfiniteList>(); }
    static CalendarItem& Page() { return *Carousel().selectedCalendar(); }
    static DateTime Month(int month) { return DateTime(2024, month, 1); }
    static LevelPackDescription Pack(int month) {
        return Services::Get<LevelPackRegistry>().GetLevelPackDescription(Month(month).AddHours(2));
    }

    static void PassDay(DateTime day, int stars, bool onItsDay = true) {
        Progress().GetLevelProgress(day.AddHours(2)).OnLevelCompletedDebug(stars, 10, onItsDay, 1);
    }
};

TEST_F(CalendarScreenTest, OpensOnTheRequestedMonthAndStepsOnePageAtATime) {
    CalendarMenuController& calendar = Open({.desiredPack = Pack(9)});
    EXPECT_EQ(Page().pack().packDate().Month(), 9);

    calendar.OnMonthChangedPressed(1);
    RunSeconds(2);
    EXPECT_EQ(Page().pack().packDate().Month(), 10);

    calendar.OnMonthChangedPressed(-5);  // before the first page: ignored
    RunSeconds(2);
    EXPECT_EQ(Page().pack().packDate().Month(), 10);
}

TEST_F(CalendarScreenTest, AnOrdinarySwipePagesOneMonthAndOnlyALongFastFlingMoreAndItIsRemembered) {
    struct Case {
        float share;  // of the screen's width, from right to left
        float seconds;
        int months;
    };
    const Case cases[] = {
        {0.40f, 0.60f, 1},                     // slow
        {0.50f, 0.25f, 1}, {0.30f, 0.10f, 1},  // a flick
        {0.45f, 0.12f, 1},                     // quick
        {0.35f, 0.60f, 1},                     // slow and short
        {0.35f, 0.05f, 1},                     // as quick as a mouse
        {0.85f, 0.10f, 2},                     // a long, fast fling
        {0.10f, 0.30f, 0},                     // a nudge
    };
    Open({.backToMenuScreen = BackToMenu::Screen::Collections, .desiredPack = Pack(10)});
    const int october = Carousel().selectedIndex();
    const Vec2 screen = Screen::Size();
    for (const auto& [share, seconds, months] : cases) {
        Carousel().SnapTo(october);
        RunSeconds(2);
        const Vec2 from(screen.x * 0.8f, screen.y * 0.45f);
        Swipe(from, from - Vec2(screen.x * share, 0), std::max(RoundToInt(seconds / kFrameSeconds), 1));
        RunSeconds(3);
        EXPECT_EQ(Carousel().selectedIndex() - october, months) << share << " of the width in " << seconds << " s";
        // Whatever settled, by arrow or by swipe, is what the way back to the collection opens on.
        const auto& recorded = Services::Get<MenuContext>().CalendarPackToShow();
        EXPECT_TRUE(recorded && recorded->IsSame(Page().pack())) << share << " of the width in " << seconds << " s";
    }
}

TEST_F(CalendarScreenTest, AMonthFillsAsManyWeeksAsItsFirstWeekdayAndLengthNeed) {
    // August 2024 begins on a Thursday, September on a Sunday, October on a Tuesday.
    const std::pair<int, int> cases[] = {{8, 5}, {9, 5}, {10, 5}};
    for (const auto& [month, weeks] : cases) {
        PassDay(Month(month), 10);
        Open({.desiredPack = Pack(month)});
        ASSERT_NE(Page().month(), nullptr) << month;
        EXPECT_EQ(Page().month()->rows().size(), static_cast<std::size_t>(weeks)) << month;
        EXPECT_EQ(Page().month()->validDays().size(), static_cast<std::size_t>(DateTime::DaysInMonth(2024, month)))
            << month;
    }
}

TEST_F(CalendarScreenTest, ADayBeforeTheFirstOfTheGridStandsInTheRightColumn) {
    Open();
    const CalendarMonthContent& october = *Page().month();
    const auto& firstWeek = october.rows().front()->days();
    EXPECT_FALSE(firstWeek[1]->level().isValid());  // Monday the 30th of September is a blank
    EXPECT_EQ(firstWeek[2]->level().levelDate().Day(), 1);
    EXPECT_EQ(CalendarMonthContent::ConvertDayOfWeekToIndex(6), 6);
    EXPECT_THROW(CalendarMonthContent::ConvertDayOfWeekToIndex(7), std::out_of_range);
}

TEST_F(CalendarScreenTest, ARewardForAMonthThatIsNotShownPlaysThePlainAppearance) {
    const LevelDescription old(Services::Get<LevelPackRegistry>(), Month(8).AddHours(2), DateTime(2022, 3, 3, 2));
    Progress().tutorialCalendarUsagePassed = Progress().tutorialCalendarSwipeMonthPassed = true;
    Progress().tutorialBookmarksPassed = true;
    PassDay(DateTime(2022, 3, 3), 10);
    CalendarMenuController& calendar = Open(
        {.starAnimationLevel = old,
         .starAnimationOriginalState = OriginalSaveState::Create(
             TodayLevelOf(), Progress(), Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>().UtcNow())});
    RunSeconds(4);
    EXPECT_FALSE(calendar.isPlayingAnimation());
    EXPECT_FALSE(calendar.Object().Find("TouchBlocker")->IsActive());
    EXPECT_FALSE(calendar.Object().Find("SpeedUp")->IsActive());
}

TEST_F(CalendarScreenTest, AWinFliesItsStarIntoItsDayAndLeavesTheScreenFreeToUse) {
    const LevelDescription today = TodayLevelOf();
    const auto before = OriginalSaveState::Create(today, Progress(), Services::Get<LevelPackRegistry>(),
                                                  Services::Get<ProtectedTime>().UtcNow());
    PassDay(today.levelDate().Date(), 10);
    CalendarMenuController& calendar = Open({.starAnimationLevel = today, .starAnimationOriginalState = before});
    RunSeconds(12);
    EXPECT_FALSE(calendar.isPlayingAnimation());
    EXPECT_FALSE(calendar.Object().Find("SpeedUp")->IsActive());
    const CalendarDay& day = *Page().month()->GetDay(today);
    EXPECT_TRUE(day.starsContainer().IsActive());
    EXPECT_TRUE(Progress().tutorialCalendarUsagePassed);
}

TEST_F(CalendarScreenTest, TheBookmarksTutorialLeavesEarnedBookmarksEarned) {
    for (int day = 1; day <= 30; ++day) {
        PassDay(DateTime(2024, 9, day), 10);
    }
    Open({.desiredPack = Pack(9)});
    CalendarBookmarks& bookmarks = Page().bookmarks();
    bookmarks.SetPack(Page().pack());
    bookmarks.TutorialShowAllBookmarks();
    RunSeconds(1);
    bookmarks.TutorialHideAllBookmarks();
    RunSeconds(1);
    for (const CalendarBookmark* bookmark :
         {&bookmarks.dailyPlay(), &bookmarks.monthCompleted(), &bookmarks.perfectMonth()}) {
        EXPECT_TRUE(bookmark->isUnlocked());
        EXPECT_TRUE(bookmark->Object().IsActive());
    }
}

TEST_F(CalendarScreenTest, ALockedDayIsStillReportedButDoesNotOpen) {
    CalendarMenuController& calendar = Open();
    std::vector<int> pressed;
    const Subscription watching = Carousel().onLevelPressed.Connect(
        [&](const LevelDescription& level) { pressed.push_back(level.levelDate().Day()); });
    CalendarDay& tomorrow = *Page().month()->GetDay(*TodayLevelOf().TryGetNextLevel());
    tomorrow.LaunchLevel();
    RunSeconds(1);
    EXPECT_EQ(pressed, std::vector{16});
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), CalendarMenuController::kSceneName);
    EXPECT_FALSE(calendar.isPlayingAnimation());
}

TEST_F(CalendarScreenTest, RestoredShieldsFlyOnlyIntoTheDaysThatThePageShows) {
    const int shields = Progress().GetShieldsCurrent();
    // Fifteen days before the 15th of October were saved: the 30th of September is not on October's page.
    const StreakRestoredCalendarAnimationData restored{.previousStreak = 2, .currentStreak = 17};
    Open({.streakRestoredAnimationData = restored}, 0.1f);
    const Text& counter = *Page().shieldsIndicator()->Object().GetInChildren<Text>();
    EXPECT_EQ(counter.text, std::to_string(shields + 14));
    RunSeconds(10);
    EXPECT_EQ(counter.text, std::to_string(shields));
}

TEST_F(CalendarScreenTest, ComingBackOnAnotherDayLeavesForTheMainMenu) {
    Open();
    Application::SetPaused(true);
    RunFrame();
    Application::SetPaused(false);
    RunSeconds(1);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), CalendarMenuController::kSceneName);

    Application::SetPaused(true);
    Clocks().Advance(24 * 60 * 60);
    RunFrame();
    Application::SetPaused(false);
    EXPECT_TRUE(RunUntil([] { return SceneManager::Get().ActiveScene().Name() == MainMenuController::kSceneName; }));
}

}  // namespace
}  // namespace Tandwick
