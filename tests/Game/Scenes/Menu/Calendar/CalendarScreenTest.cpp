/*
 * Drives the calendar scene frame by frame and checks what the player sees: paging and swipes, the
 * month grid, the reward sequence, bookmarks, restored shields and the return on another day.
 * Progress is written first, with PassDay and the tutorial flags; then Open loads the scene and
 * returns its controller. The page is looked up through the carousel, so it follows whatever month
 * is selected. Several tests compare exact frame numbers, so a change to the length of a step in
 * the scene has to be matched in their tables.
 */
#include <map>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Text/Text.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Play/OriginalSaveState.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmark.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Indicators/ShieldsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Support/GameSceneTest.h"

namespace Tandwick {
namespace {

/// The calendar on 15 October 2024, in a registry that begins on 1 August 2024.
class CalendarScreenTest : public GameSceneTest {
protected:
    // Returns once the calendar is the active scene and a page is selected, after `seconds` more
    // have run. The default lets the entrance play out; tests that count frames pass 0 and run the
    // frames themselves.
    CalendarMenuController& Open(CalendarMenuSettings settings = {}, float seconds = 3) {
        // A load may still be under way from the fixture or from an earlier pass of a loop, so the
        // switch waits for it to end.
        RunUntil([] { return !Scenes::IsSomeSceneCurrentlyLoading(); });
        Scenes::SwitchTo<CalendarMenuController>(std::move(settings));
        EXPECT_TRUE(RunUntil([] {
            // The order matters: the carousel is fetched only once one exists, and its selected
            // page is asked for only after that.
            return SceneManager::Get().ActiveScene().Name() == CalendarMenuController::kSceneName &&
                   ObjectTracker::Exists<CalendarsInfiniteList>() && Carousel().selectedCalendar();
        }));
        RunSeconds(seconds);
        for (const Ref<SceneObject>& root : SceneManager::Get().AllRoots()) {
            if (const auto controller = root->Get<CalendarMenuController>()) {
                return *controller;
            }
        }
        // The wait above only records a failure and goes on, so a calendar that never came ends
        // here: there is no controller to refer to.
        throw std::logic_error("The calendar did not open");
    }

    static LevelDescription TodayLevelOf() { return Today().level; }
    static CalendarsInfiniteList& Carousel() { return One<CalendarsInfiniteList>(); }
    // Looked up at each call. After a swipe or a new Open it gives the page now selected, while a
    // reference kept from before still means the old one.
    static CalendarItem& Page() { return *Carousel().selectedCalendar(); }
    static DateTime Month(int month) { return DateTime(2024, month, 1); }
    // Asks the registry with 02:00 on the first of the month, so Pack(10) is the pack found for 1
    // October 2024, 02:00. PassDay and the levels built by hand use the same hour.
    static LevelPackDescription Pack(int month) {
        return Services::Get<LevelPackRegistry>().GetLevelPackDescription(Month(month).AddHours(2));
    }

    // Takes a date at midnight and adds the two hours itself; a date that already carries its hour
    // must go through Date() first. Pass false for `onItsDay` when the level was played late.
    static void PassDay(DateTime day, int stars, bool onItsDay = true) {
        Progress().GetLevelProgress(day.AddHours(2)).OnLevelCompletedDebug(stars, 10, onItsDay, 1);
    }
};

TEST_F(CalendarScreenTest, OpensOnTheRequestedMonthAndStepsOnePageAtATime) {
    CalendarMenuController& calendar = Open({.desiredPack = Pack(9)});
    EXPECT_EQ(Page().pack().packDate().Month(), 9);

    const ClipPlayer& clips = *calendar.Object().Get<ClipPlayer>();
    // The clip is checked with no frame run in between, so the press itself has to start it.
    calendar.OnMonthChangedPressed(1);
    EXPECT_TRUE(clips.IsPlaying(Asset<Clip>("Calendar/SwitchRight"))) << "the page swings in from its side";
    RunSeconds(2);
    EXPECT_EQ(Page().pack().packDate().Month(), 10);

    // The pages begin with August, so October is page 2 and five back would be page -3. The step
    // is dropped whole, not cut short at the first page.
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
    // In screen widths per second the one-page rows run from about 0.58 (0.35 in 0.60 s) to 7
    // (0.35 in 0.05 s), the fling is 8.5 and the nudge 0.33.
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
        // Each swipe starts from a settled October, so neither the distance nor the momentum of
        // the one before counts towards it.
        Carousel().SnapTo(october);
        RunSeconds(2);
        // Starting at 0.8 of the width leaves room for the longest swipe, which ends at -0.05,
        // just past the left edge.
        const Vec2 from(screen.x * 0.8f, screen.y * 0.45f);
        // The duration is rounded to whole frames and kept at one or more, so that even the
        // shortest swipe takes a frame.
        Swipe(from, from - Vec2(screen.x * share, 0), std::max(RoundToInt(seconds / kFrameSeconds), 1));
        RunSeconds(3);
        EXPECT_EQ(Carousel().selectedIndex() - october, months) << share << " of the width in " << seconds << " s";
        // Whatever settled, by arrow or by swipe, is what the way back to the collection opens on.
        const auto& recorded = Services::Get<MenuContext>().CalendarPackToShow();
        // The record may be empty, so it is tested before it is compared; an empty one fails the
        // expectation.
        EXPECT_TRUE(recorded && recorded->IsSame(Page().pack())) << share << " of the width in " << seconds << " s";
    }
}

TEST_F(CalendarScreenTest, AMonthFillsAsManyWeeksAsItsFirstWeekdayAndLengthNeed) {
    // August 2024 begins on a Thursday, September on a Sunday, October on a Tuesday.
    const std::pair<int, int> cases[] = {{8, 5}, {9, 5}, {10, 5}};
    // Rows are the blanks before the first plus the days, in sevens, rounded up. August has 4 + 31
    // = 35, exactly five rows; September 0 + 30 and October 2 + 31 = 33 need a fifth row that is
    // only partly filled.
    for (const auto& [month, weeks] : cases) {
        PassDay(Month(month), 10);
        Open({.desiredPack = Pack(month)});
        // A page can be without month content, so this has to stop the test before the pointer is
        // used.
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
    // Columns run from Sunday at 0, so Tuesday the 1st stands at index 2.
    EXPECT_EQ(firstWeek[2]->level().levelDate().Day(), 1);
    EXPECT_EQ(CalendarMonthContent::ConvertDayOfWeekToIndex(6), 6);
    // 6 is the last valid weekday; 7 has to throw and not yield an index past the end of a week's
    // row.
    EXPECT_THROW(CalendarMonthContent::ConvertDayOfWeekToIndex(7), std::out_of_range);
}

TEST_F(CalendarScreenTest, ARewardForAMonthThatIsNotShownPlaysThePlainAppearance) {
    // The pack is that of August 2024 but the date is in March 2022, before the registry begins,
    // so no page has a day for the star to fly to.
    const LevelDescription old(Services::Get<LevelPackRegistry>(), Month(8).AddHours(2), DateTime(2022, 3, 3, 2));
    // With the tutorials marked as passed, none of them should be what keeps the screen busy in
    // the checks below.
    Progress().tutorialCalendarUsagePassed = Progress().tutorialCalendarSwipeMonthPassed = true;
    Progress().tutorialBookmarksPassed = true;
    PassDay(DateTime(2022, 3, 3), 10);
    // The saved state is built for today's level while the star belongs to the old one, and it is
    // taken after that day was won. The screen still has to end up free.
    CalendarMenuController& calendar =
        Open({.starAnimationLevel = old,
              .starAnimationOriginalState = OriginalSaveState::Create(
                  TodayLevelOf(), Progress(), Services::Get<WinStreakRewards>(), Services::Get<LevelPackRegistry>(),
                  Services::Get<ProtectedTime>().UtcNow())});
    RunSeconds(4);
    // The animation flag, the touch blocker and the speed-up object are checked separately, since
    // any one left on would mean that the sequence had not been wound up.
    EXPECT_FALSE(calendar.isPlayingAnimation());
    EXPECT_FALSE(calendar.Object().Find("TouchBlocker")->IsActive());
    EXPECT_FALSE(calendar.Object().Find("SpeedUp")->IsActive());
}

TEST_F(CalendarScreenTest, AWinFliesItsStarIntoItsDayAndLeavesTheScreenFreeToUse) {
    const LevelDescription today = TodayLevelOf();
    // Taken before PassDay records the win. Taken afterwards, it would already hold the win and
    // there would be no difference left to animate.
    const auto before =
        OriginalSaveState::Create(today, Progress(), Services::Get<WinStreakRewards>(),
                                  Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>().UtcNow());
    PassDay(today.levelDate().Date(), 10);
    CalendarMenuController& calendar = Open({.starAnimationLevel = today, .starAnimationOriginalState = before});
    // With the three seconds in Open this makes 15, well beyond the 571 frames, about 9.5 s at 60
    // a second, of the longest sequence timed below.
    RunSeconds(12);
    EXPECT_FALSE(calendar.isPlayingAnimation());
    EXPECT_FALSE(calendar.Object().Find("SpeedUp")->IsActive());
    const CalendarDay& day = *Page().month()->GetDay(today);
    EXPECT_TRUE(day.starsContainer().IsActive());
    // Nothing in this test sets the flag, unlike the timeline test, so it has to be set by the
    // time the sequence is over.
    EXPECT_TRUE(Progress().tutorialCalendarUsagePassed);
}

TEST_F(CalendarScreenTest, TheRewardSequenceKeepsItsTimeline) {
    // The frame on which each step first shows, counted from the first frame of the screen, and the frame on which the
    // screen is free again. A step that starts early (the hint and the shield while they land) starts others early.
    using Timeline = std::map<std::string, int>;
    struct Case {
        const char* name;
        // At midnight; the two hours are added where the level and its record are looked up.
        DateTime played;
        int lastDay;  // of its month, all won before it
        Timeline steps;
    };
    // The maps are compared whole, so a step missing from a row must not show at all: the late
    // game has no streak step, and only the perfect month brings a bookmark. The first three steps
    // fall on the same frames in both, and the crown is where they part.
    const Case cases[] = {
        {"today, with a shield and hints",
         DateTime(2024, 10, 15),
         14,
         {{"NewShield/Visuals", 24},
          {"NewHint/Visuals", 96},
          {"Star/Golden", 144},
          {"Crown/Visuals", 219},
          {"Streak/Visuals", 285},
          {"free", 571}}},
        {"the last day of a perfect month, played late",
         DateTime(2024, 9, 30),
         29,
         {{"NewShield/Visuals", 24},
          {"NewHint/Visuals", 96},
          {"Star/Golden", 144},
          {"Crown/Visuals", 243},
          {"NewBookmark/Visuals", 338},
          {"free", 530}}},
    };
    // Neither row expects the star skin or the outfit. They are watched all the same, because
    // showing either would add an entry and fail the comparison.
    const std::string parts[] = {"NewShield/Visuals", "NewHint/Visuals",    "Star/Golden",
                                 "Crown/Visuals",     "Streak/Visuals",     "NewStarSkin/Visuals",
                                 "NewOutfit/Visuals", "NewBookmark/Visuals"};
    // Progress carries over from row to row: when September's turn comes, the first fifteen days
    // of October are already won.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress().tutorialCalendarUsagePassed = Progress().tutorialCalendarSwipeMonthPassed = true;
        Progress().tutorialBookmarksPassed = true;
        for (int day = 1; day <= c.lastDay; ++day) {
            PassDay(DateTime(c.played.Year(), c.played.Month(), day), 10);
        }
        const LevelDescription level(Services::Get<LevelPackRegistry>(), Month(c.played.Month()).AddHours(2),
                                     c.played.AddHours(2));
        // Falls between the run-up and the last win: the days before are part of the old state,
        // while the final star, the shield and the hints below are what the sequence has to show.
        const auto before =
            OriginalSaveState::Create(level, Progress(), Services::Get<WinStreakRewards>(),
                                      Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>().UtcNow());
        // True for 15 October, which is today, and false for 30 September, which is played two
        // weeks late.
        PassDay(c.played, 10, c.played.Month() == 10);
        LevelRecord& record = Progress().GetLevelProgress(c.played.AddHours(2));
        // Written straight to the record, so that both rows earn a shield and hints whatever the
        // win itself gives.
        record.shieldsAcquired += 1;
        record.hintsAcquired += 2;
        CalendarMenuController& calendar = Open(
            {.starAnimationLevel = level, .starAnimationOriginalState = before, .desiredPack = Pack(c.played.Month())},
            0);
        Timeline shown;
        int frame = 0;
        // Parts are looked at before the frame is run, so frame 0 is the screen as Open left it.
        // The limit ends a sequence that never stops: "free" would then read 2400 and fail the
        // comparison.
        for (; frame < 60 * 40 && calendar.isPlayingAnimation(); ++frame) {
            for (const std::string& part : parts) {
                // Only the first appearance counts; a part that hides and shows again keeps its
                // earlier frame.
                if (!shown.contains(part) && calendar.Object().Find("Rewards/" + part)->IsActive()) {
                    shown[part] = frame;
                }
            }
            RunFrame();
        }
        shown["free"] = frame;
        EXPECT_EQ(shown, c.steps);
        // Leaves the calendar before the next row. Otherwise the wait in Open could be met by the
        // scene still standing from this one.
        Scenes::SwitchTo<MainMenuController>();
        RunUntil([] { return SceneManager::Get().ActiveScene().Name() == MainMenuController::kSceneName; });
    }
}

/// Opens on today's reward of a new shield, and runs until the shield flies in.
class CalendarRewardTest : public CalendarScreenTest {
protected:
    // Returns on the frame where the shield becomes visible, when the counter has not yet gone up.
    // The order inside is fixed: old state, win, shield, recount, and only then the scene.
    CalendarMenuController& OpenOnTheShieldsFlight() {
        const LevelDescription today = TodayLevelOf();
        Progress().tutorialCalendarUsagePassed = Progress().tutorialCalendarSwipeMonthPassed = true;
        Progress().tutorialBookmarksPassed = true;
        const auto before =
            OriginalSaveState::Create(today, Progress(), Services::Get<WinStreakRewards>(),
                                      Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>().UtcNow());
        PassDay(today.levelDate().Date(), 10);
        Progress().GetLevelProgress(today.levelDate()).shieldsAcquired += 1;
        // The shield was added to the day's record by hand, so the total has to be brought up to
        // date before the screen opens.
        Progress().RecalculateShieldsAmount();
        CalendarMenuController& calendar = Open({.starAnimationLevel = today, .starAnimationOriginalState = before}, 0);
        const SceneObject& shield = *calendar.Object().Find("Rewards/NewShield/Visuals");
        EXPECT_TRUE(RunUntil([&] { return shield.IsActive(); }));
        return calendar;
    }
};

TEST_F(CalendarRewardTest, TheCounterShowsWhatTheLevelLeftWhateverTheRecordSaysLater) {
    // Read before the win, hence the one added. With 2 shields at the start this is 3: the counter
    // must show 2 during the flight and 3 after it, though the record has gained 3 more by then.
    const int shields = Progress().GetShieldsCurrent() + 1;
    OpenOnTheShieldsFlight();
    const Text& counter = *Page().shieldsIndicator()->Object().GetInChildren<Text>();
    ASSERT_EQ(counter.text, std::to_string(shields - 1));
    Progress().GetLevelProgress(TodayLevelOf().levelDate()).shieldsAcquired += 3;
    Progress().RecalculateShieldsAmount();
    // Waits for the first change of any kind, so the check below sees the value the counter moves
    // to and not one that it corrects later.
    ASSERT_TRUE(RunUntil([&] { return counter.text != std::to_string(shields - 1); }));
    EXPECT_EQ(counter.text, std::to_string(shields));
}

TEST_F(CalendarRewardTest, TheRewardsStopWithTheirPage) {
    CalendarMenuController& calendar = OpenOnTheShieldsFlight();
    // Two months back, and October's page is given back to the carousel before its stars have flown.
    Carousel().SnapTo(0);
    const SceneObject& speedUp = *calendar.Object().Find("SpeedUp");
    EXPECT_TRUE(RunUntil([&] { return !speedUp.IsActive(); }, 1));
    EXPECT_TRUE(Logged("Break animation sequence"));
    const SceneObject& stars = *calendar.Object().Find("Rewards/Star/Golden");
    const SceneObject& streak = *calendar.Object().Find("Rewards/Streak/Visuals");
    // 480 frames reach past the moments when the golden star (144) and the streak (285) show in
    // the undisturbed timeline, so a step that was only delayed would be caught too.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        ASSERT_FALSE(stars.IsActive() || streak.IsActive()) << "a later step played on frame " << frame;
        RunFrame();
    }
}

TEST_F(CalendarScreenTest, ThePlainAppearanceUnfoldsTheBookmarksOnItsFrame) {
    // From the main menu the months scroll in; from elsewhere the page appears, after a moment from a level.
    struct Case {
        BackToMenu::Screen from;
        bool fromGameplay;
        int frame;
    };
    const Case cases[] = {{BackToMenu::Screen::MainMenu, false, 66},
                          {BackToMenu::Screen::Collections, false, 57},
                          {BackToMenu::Screen::Collections, true, 57}};
    PassDay(DateTime(2024, 10, 1), 10);
    for (const auto& [from, fromGameplay, expected] : cases) {
        Open({.backToMenuScreen = from, .desiredPack = Pack(10), .fromGameplay = fromGameplay}, 0);
        // Fetched again on each pass, since every Open builds a new scene with its own page and
        // bookmarks.
        const SceneObject& bookmark = Page().bookmarks().monthCompleted().Object();
        int frame = 0;
        // A bookmark that never unfolds ends the loop at 600, which then shows up as the frame in
        // the failure.
        for (; frame < 60 * 10 && !bookmark.IsActive(); ++frame) {
            RunFrame();
        }
        EXPECT_EQ(frame, expected) << static_cast<int>(from) << (fromGameplay ? " from a level" : "");
        Scenes::SwitchTo<MainMenuController>();
        RunUntil([] { return SceneManager::Get().ActiveScene().Name() == MainMenuController::kSceneName; });
    }
}

TEST_F(CalendarScreenTest, TheBookmarksTutorialLeavesEarnedBookmarksEarned) {
    // All thirty days won on their own day should earn the daily, the completed and the perfect
    // bookmark alike.
    for (int day = 1; day <= 30; ++day) {
        PassDay(DateTime(2024, 9, day), 10);
    }
    Open({.desiredPack = Pack(9)});
    CalendarBookmarks& bookmarks = Page().bookmarks();
    bookmarks.SetPack(Page().pack());
    bookmarks.TutorialShowAllBookmarks();
    RunSeconds(1);
    // Hiding ends the tutorial's display and must not take the player's own bookmarks with it: all
    // three are earned here, so all three have to remain.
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
    // Today is the 15th, so this is the 16th, which is still locked. Both lookups are used
    // unchecked, so the day after today must exist and be on the page shown.
    CalendarDay& tomorrow = *Page().month()->GetDay(*TodayLevelOf().TryGetNextLevel());
    tomorrow.LaunchLevel();
    RunSeconds(1);
    // Comparing the whole list also rules out a second report of the same press.
    EXPECT_EQ(pressed, std::vector{16});
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), CalendarMenuController::kSceneName);
    EXPECT_FALSE(calendar.isPlayingAnimation());
}

TEST_F(CalendarScreenTest, RestoredShieldsFlyOnlyIntoTheDaysThatThePageShows) {
    const int shields = Progress().GetShieldsCurrent();
    // Fifteen days before the 15th of October were saved: the 30th of September is not on October's page.
    const StreakRestoredCalendarAnimationData restored{.previousStreak = 2, .currentStreak = 17};
    // A tenth of a second is short enough to read the counter before the first shield leaves,
    // which takes about 40 frames in the test below.
    Open({.streakRestoredAnimationData = restored}, 0.1f);
    const Text& counter = *Page().shieldsIndicator()->Object().GetInChildren<Text>();
    // 17 - 2 = 15 days were saved, of which 1 to 14 October are on the page. The counter therefore
    // starts 14 above the real number and falls back to it as the shields leave; the progress
    // itself is not changed here.
    EXPECT_EQ(counter.text, std::to_string(shields + 14));
    RunSeconds(10);
    EXPECT_EQ(counter.text, std::to_string(shields));
}

TEST_F(CalendarScreenTest, RestoredShieldsLeaveOneByOneOnTheirTimeline) {
    // The shields start leaving while the page is still appearing.
    const StreakRestoredCalendarAnimationData restored{.previousStreak = 2, .currentStreak = 5};
    CalendarMenuController& calendar = Open({.streakRestoredAnimationData = restored}, 0);
    const Text& counter = *Page().shieldsIndicator()->Object().GetInChildren<Text>();
    std::vector<int> departures;
    std::string last = counter.text;
    int frame = 0;
    for (; frame < 60 * 20 && calendar.isPlayingAnimation(); ++frame) {
        RunFrame();
        // Each change of the text counts as one departure, so two shields leaving on the same
        // frame would be seen as one and the list would come out short.
        if (counter.text != last) {
            departures.push_back(frame);
            last = counter.text;
        }
    }
    // 5 - 2 = 3 shields, with gaps of 19 and 18 frames. The counter is read after the frame is
    // run, so 41 means the forty-second frame since Open.
    EXPECT_EQ(departures, (std::vector{41, 60, 78}));
    EXPECT_EQ(frame, 180);
}

TEST_F(CalendarScreenTest, ComingBackOnAnotherDayLeavesForTheMainMenu) {
    Open();
    // A pause within the same day comes first, to show that coming back is not in itself a reason
    // to leave.
    Application::SetPaused(true);
    RunFrame();
    Application::SetPaused(false);
    RunSeconds(1);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), CalendarMenuController::kSceneName);

    Application::SetPaused(true);
    // The clock moves on while the game is paused, and by a full day, so the date differs on
    // return whatever the hour was.
    Clocks().Advance(24 * 60 * 60);
    RunFrame();
    Application::SetPaused(false);
    EXPECT_TRUE(RunUntil([] { return SceneManager::Get().ActiveScene().Name() == MainMenuController::kSceneName; }));
}

}  // namespace
}  // namespace Tandwick
