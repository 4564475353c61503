/*
 * Plays the gameplay scene as a player would and checks what a try leaves behind: the saved
 * record, the log and analytics, the texts on screen and the settings handed to the next scene.
 * Most tests open a scene, let its intro pass, win or lose, and wait for the scene to change
 * before they look at the result. The tests cover calendar, tutorial and event levels, and the
 * buttons and tips within a try.
 */
#include "Support/GameSceneTest.h"
#include "Support/LiveEventTest.h"

#include <charconv>

#include "Engine/Data/Files.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Text/TextElement.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Play/OriginalSaveState.h"
#include "Game/Scenes/Gameplay/GameHacks.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenController.h"
#include "Game/Scenes/Shared/Notices/Notices.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

using enum LevelStartReason;
using testing::HasSubstr;

// Looked up at each call, because a restart opens a new scene with its own controller. It needs an
// open gameplay scene, and the reference should not be kept across a scene change.
const GameSceneSettings& Settings() {
    return ObjectTracker::GetAny<GameSceneController>()->settings();
}

const ResultScreenSettings& Result() {
    return ObjectTracker::GetAny<ResultScreenController>()->settings();
}

TEST_F(GameSceneTest, ALossRestartsWithTheFirstSnapshotAndAWinReachesTheResult) {
    Play(Today());
    // Taken before the loss, to show that the restart hands on the snapshot of the first try and
    // that the win leaves it uncompleted.
    const auto snapshot = Settings().originalSaveState;
    Lose();
    RunUntilSceneChanges();
    EXPECT_EQ(Settings().startReason, Defeat);
    EXPECT_EQ(Settings().analyticsLevelLaunchedFrom, "Calendar");
    EXPECT_EQ(RecordOf(Today()).attemptsTotal, 2);
    // Two attempts are recorded by now, but the launch is logged for the first one alone.
    EXPECT_EQ(CountLogged("[LB] Launched: 1"), 1);

    Win(2);
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_EQ(RecordOf(Today()).daily.starsCollected, 2);
    RunUntilSceneChanges();
    EXPECT_EQ(Result().originalSaveState, snapshot);
    EXPECT_FALSE(snapshot->levelProgress.completed);
    EXPECT_FALSE(Result().goldenVisuals);
    EXPECT_EQ(Result().todayLevelCurrentScore.attempts, 2);
}

TEST_F(GameSceneTest, AnOldLevelCountsForNoStreakAndNoBoard) {
    GameSceneSettings yesterday = Today();
    yesterday.level = *yesterday.level.TryGetPreviousLevel();
    Play(yesterday);
    Win(3);
    RunUntilSceneChanges();
    // The win counts in the record of any day, crown included, while the daily record and today's
    // score stay empty.
    EXPECT_TRUE(RecordOf(yesterday).any.crownCollected());
    EXPECT_FALSE(RecordOf(yesterday).daily.completed);
    EXPECT_TRUE(Result().todayLevelCurrentScore.isEmpty());
    EXPECT_FALSE(Logged("[LB] Launched"));

    Play(yesterday);
    // Even with its crown collected, an old level is not replayed in pro mode.
    EXPECT_FALSE(Game().IsProModeActive());
}

TEST_F(GameSceneTest, AWinOfADayThatIsOverReportsNoHintsGained) {
    DailyBonuses& bonuses = Services::Get<DailyBonuses>();
    GameSceneSettings oldDay = Today();
    // Goes back to a day whose bonus does hold hints, since a day without them would report 0
    // anyway.
    while (bonuses.HintsValue(oldDay.level.levelDate()) == 0) {
        oldDay.level = *oldDay.level.TryGetPreviousLevel();
    }
    Play(oldDay);
    Win(3);
    RunUntilSceneChanges();
    RunFrames(3);
    const std::string report = ReadFile(DataFolder() / "analytics.jsonl");
    EXPECT_THAT(report, HasSubstr(R"("levelFinishReason":"Success")"));
    EXPECT_THAT(report, HasSubstr(R"("gainedHints":0)")) << "A day that is over grants no bonus";
}

TEST_F(GameSceneTest, ATryWonAfterItsDayHasTurnedIsStillTheDaysForTheReportAndTheResult) {
    Play(Today());
    Clocks().Advance(15 * 3600.0);  // to 03:00 of the next day
    Win(3);
    RunUntilSceneChanges();
    RunFrames(3);
    EXPECT_TRUE(Result().isTodaysTry) << "the result shows its score card";
    std::istringstream report(ReadFile(DataFolder() / "analytics.jsonl"));
    std::string completed;
    // Keeps the last matching line. If there is none, the text stays empty and the check below
    // fails.
    for (std::string line; std::getline(report, line);) {
        if (line.find(R"("levelCompleted")") != std::string::npos) {
            completed = line;
        }
    }
    EXPECT_THAT(completed, HasSubstr(R"("isDaily":true)"));
}

TEST_F(GameSceneTest, StarsOfEarlierTriesCompleteTheLevelButEarnNoCrown) {
    // With stars 0 and 2 collected earlier, star 1 is the one still enabled, and collecting it
    // makes the set complete.
    RecordOf(Today()).starsCollectedIds = {0, 2};
    Play(Today());
    for (Star& star : ObjectTracker::Get<Star>()) {
        EXPECT_EQ(star.disabled(), star.starId != 1);
        GameHacks::CollectStar(star, star.disabled());
    }
    Win(0);
    EXPECT_TRUE(RunUntil([] { return Shows("All stars!"); }));
    RunUntilSceneChanges();
    EXPECT_TRUE(Result().goldenVisuals);
    EXPECT_TRUE(RecordOf(Today()).any.allStarsCollected());
    // The crown needs the three stars in a single try, so a set gathered over several tries earns
    // none.
    EXPECT_FALSE(RecordOf(Today()).any.crownCollected());
}

TEST_F(GameSceneTest, OnlyAFullHoldOfRestartBringsTheStarsBack) {
    RecordOf(Today()).starsCollectedIds = {1};
    Play(Today());
    // A hold of 1 second restarts and keeps the star collected before; 1.6 seconds also resets it,
    // so the count goes from 1 to 0.
    for (const auto& [seconds, reason] : {std::pair(1.0f, ManualRestart), {1.6f, ManualRestartWithStarsReset}}) {
        RunSeconds(4);
        Down(OnScreen("Restart"));
        RunSeconds(seconds);
        Up(OnScreen("Restart"));
        RunUntilSceneChanges();
        EXPECT_EQ(Settings().startReason, reason);
        EXPECT_EQ(Game().stars().collectedBefore, reason == ManualRestart ? 1 : 0);
    }
    RunSeconds(1);
    EXPECT_TRUE(Find("StarsResetTip").IsActive());
    // After a reset, the hint that offers it is no longer allowed.
    EXPECT_FALSE(Allows(Settings().allowedHints, AllowedInGameHints::AllStarsReset));
}

TEST_F(GameSceneTest, AfterTheCrownTodaysLevelIsPlayedAgainstTheClock) {
    Play(Today());
    RunSeconds(3);
    Win(3);
    RunUntilSceneChanges();

    // The crown from the first win puts this try on the clock, and its time becomes the first best
    // one.
    Play(Today());
    RunSeconds(2);
    Win(3);
    RunSeconds(1.2f);
    EXPECT_TRUE(Shows("3"));
    EXPECT_TRUE(Shows("New best time"));
    EXPECT_TRUE(Shows(fmt::format("{:.2f}", RecordOf(Today()).bestScore.completionTime)));
    RunUntilSceneChanges();

    // This try takes about 3 seconds longer, so it shows the total score and leaves the best time
    // below 2.5 seconds.
    Play(Today());
    RunSeconds(5);
    Win(3);
    RunSeconds(1.2f);
    EXPECT_TRUE(Shows("Total score"));
    RunUntilSceneChanges();
    EXPECT_LT(Result().todayLevelBestScore.completionTime, 2.5f);
}

TEST_F(GameSceneTest, ADayWithoutItsLevelIsNotPlayedAndThePlayerIsTold) {
    // The notice is a persistent service, so it can outlast the gameplay scene and still show over
    // the calendar.
    const Ref<Notices> notices = Services::InstantiatePersistent<Notices>("Menu/Notice").Get<Notices>();
    // Names count from 0, so index 14 belongs to October 15, the day named in the notice below.
    Services::Get<LevelPackRegistry>().levelPacks[2].levelTemplateNames[14] = "Missing";
    Play(Today());
    EXPECT_TRUE(Logged("The level file levels/TwkdLevels/Missing.json is missing"));
    // A missing level file must not lead to the fallback level, nor count as a loss.
    EXPECT_FALSE(Logged("No level found"));
    EXPECT_FALSE(ObjectTracker::Exists<LevelInfo>());
    EXPECT_TRUE(notices->isShowing());
    EXPECT_TRUE(Shows("This day can't be played"));
    EXPECT_TRUE(
        Shows("The puzzle for October 15 is missing or damaged, so it can't be played. Installing the game "
              "again brings it back."));

    RunUntilSceneChanges();
    EXPECT_TRUE(SceneManager::Get().IsOpen("CalendarMenuScene"));
    EXPECT_TRUE(notices->isShowing());
    EXPECT_FALSE(RecordOf(Today()).any.completed);
    EXPECT_FALSE(Logged("[Level] Lost"));
}

TEST_F(GameSceneTest, ASceneThatIsGivenNoLevelPlaysTheFirstAndCreditsNoDay) {
    Play(GameSceneSettings());
    EXPECT_TRUE(Logged("No level found. Will try to use some fallback level..."));
    Win(3);
    RunUntilSceneChanges();
    // The fallback level can be won, but its result carries no valid level and today's record
    // stays untouched.
    EXPECT_FALSE(Result().level.isValid());
    EXPECT_FALSE(RecordOf(Today()).any.completed);
}

TEST_F(GameSceneTest, TheTutorialRunsOnIntoPractice) {
    Play(GameSceneSettings::ForTutorial(0, BackToMenu::Screen::MainMenu, "MainMenu"));
    // The first win sets the count to 1 and the second marks the whole tutorial as completed, so
    // the scene after it is practice.
    for (const int completed : {1, GameProgress::kAllLevelsCompleted}) {
        EXPECT_TRUE(Game().settings().isTutorial);
        Win(1);
        EXPECT_EQ(Progress().tutorialLevelsCompleted, completed);
        RunUntilSceneChanges();
    }
    EXPECT_TRUE(Game().isPractice());
    Win(1);
    RunUntilSceneChanges();
    EXPECT_TRUE(Result().isPractice);
    EXPECT_EQ(Progress().practiceLevelsCompleted, 1);
}

TEST_F(GameSceneTest, AnEventsRunCarriesItsStarsAndTimeOnAndKeepsItsBestResult) {
    for (LevelPack& pack : Services::Get<LevelPackRegistry>().levelPacks) {
        pack.levelTemplateNames = {"Tests/ThreeStars", "Tests/Tall", "Debug/Ropes", "Debug/GrabbingHook"};
    }
    LiveEventsManager& events = Services::Get<LiveEventsManager>();
    MoveEventsOn();
    Play(GameSceneSettings::ForEventLevel(events.run.GetNextLevel()));
    for (int level = 1; level <= events.run.GetLevelsTotalCount(); ++level) {
        const float before = events.run.GetLevelSequenceTimeSpend();
        RunSeconds(2);
        // Two seconds in, the timer still shows the time carried over from the levels before.
        EXPECT_TRUE(Shows(TimeSpanLocalization::ToLocalizedSeconds(before))) << "The clock waits for the greeting";
        RunSeconds(4);
        Win(2);
        // Of the six seconds run, about 2.6 are counted, as the clock starts late.
        EXPECT_NEAR(events.run.GetLevelSequenceTimeSpend() - before, 2.6f, 0.2f);
        // Stars add up over the run: 2, 4, 6 and then 8, which is also the best result checked at
        // the end.
        EXPECT_TRUE(Shows(std::to_string(2 * level)));
        RunUntilSceneChanges();
    }
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), EventScreenController::kSceneName);
    EXPECT_EQ(Progress().eventData.current->bestLevelSequenceResult.stars, 8);
}

TEST_F(GameSceneTest, AnEventsClockStopsAtALossAndTheRestartComesAfterTheWaits) {
    MoveEventsOn();
    Play(GameSceneSettings::ForEventLevel(Services::Get<LiveEventsManager>().run.GetNextLevel()));
    // The clock waits for the greeting.
    RunSeconds(6);
    Lose();
    // The timer writes the run's seconds with two decimals.
    const auto shownTimes = [] {
        std::vector<float> times;
        for (const auto& shown : TextElement::FindVisible()) {
            const std::string& text = shown.text;
            float seconds = 0.0f;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            // The whole text must be a number with a decimal point, so a star count such as "8" or
            // "2/3" is passed over.
            if (error == std::errc() && end == text.data() + text.size() && text.find('.') != std::string::npos) {
                times.push_back(seconds);
            }
        }
        return times;
    };
    const std::vector<float> stopped = shownTimes();
    // Stops the test here if no time is shown, because the largest value of an empty list is
    // undefined.
    ASSERT_FALSE(stopped.empty());
    EXPECT_GT(std::ranges::max(stopped), 1.0f);
    // The scene's own delay, and the extra one of a lost candy.
    RunSeconds(1.5f);
    EXPECT_EQ(shownTimes(), stopped) << "The level runs on, but its clock has stopped";
    // The lost try's scene is still open at this point; the restart with Defeat comes after the
    // waits.
    EXPECT_EQ(Settings().startReason, NewLevel);
    RunUntilSceneChanges();
    EXPECT_EQ(Settings().startReason, Defeat);
}

TEST_F(GameSceneTest, AWonTryRefusesTheExitAndTheRestartAndShowsThemOutOfUse) {
    Play(Today());
    RunSeconds(3);
    Win(3);
    for (const std::string_view name : {"Exit", "Restart"}) {
        const SceneObject& button = Find(name);
        EXPECT_FALSE(button.Get<InGameButton>()->IsEnabled()) << name;
        // The group must exist before its alpha is read, hence the assertion rather than an
        // expectation.
        const Ref<CanvasGroup> look = button.Get<CanvasGroup>();
        ASSERT_TRUE(look) << name;
        EXPECT_LT(look->alpha, 0.5f) << name;
    }
}

TEST_F(GameSceneTest, LeavingWaitsForTheIntroAndCallsOffTheRestart) {
    Play(Today());
    // This tap falls into the intro and has no effect: the level goes on and can be lost.
    Tap(OnScreen("Exit"));
    RunSeconds(3);
    Lose();
    RunSeconds(1.5f);
    // The second tap comes while the restart is still pending. The calendar opens, and the single
    // attempt shows that no new try was begun.
    Tap(OnScreen("Exit"));
    RunUntilSceneChanges();
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), CalendarMenuController::kSceneName);
    EXPECT_EQ(RecordOf(Today()).attemptsTotal, 1);
}

TEST_F(GameSceneTest, TheBatchTestOfHintsEndsInALoopingCalendar) {
    Play(Today());
    // Set to something other than 1, so that the check at the end shows the scale being put back.
    Time::SetScale(4);
    Game().TestNextHint();
    EXPECT_TRUE(Logged("[Hints] Finished batch testing hints"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameSceneTest, OneTipATryUntilThePlayerHasFollowedIt) {
    Play(Today());
    RunSeconds(5);
    // Neither tip has been followed yet, but the zoom tip comes alone.
    EXPECT_TRUE(Find("ZoomTip").IsActive());
    EXPECT_FALSE(Find("ScrollTip").IsActive());
    Tap(OnScreen("Zoom"));
    EXPECT_TRUE(Progress().levelZoomPressed);

    Game().RestartLevel(ManualRestart);
    RunUntilSceneChanges();
    RunSeconds(2);
    // Following the zoom tip does not bring up the next one in the restarted try; it appears once
    // the level is opened anew.
    EXPECT_FALSE(Find("ZoomTip").IsActive() || Find("ScrollTip").IsActive());

    Play(Today());
    RunSeconds(5);
    EXPECT_TRUE(Find("ScrollTip").IsActive());
    // Two fingers, told apart by the last argument, are what counts as scrolling here.
    Down({400, 900}, 0);
    Down({600, 900}, 1);
    RunFrame();
    EXPECT_TRUE(Progress().levelScrollUsed);
}

TEST_F(GameSceneTest, TheZoomTipStandsClearOfTheNotepadsRingsAndShowsThePauseButtonsPicture) {
    Play(Today());
    RunSeconds(5);
    ASSERT_TRUE(Find("ZoomTip").IsActive());
    const auto worldRect = [](const SceneObject& object) {
        const Rect local = object.Get<SpriteRenderer>()->LocalBounds();
        const Vec2 corner = object.TransformPoint(local.min);
        const Vec2 opposite = object.TransformPoint(local.max);
        // The corners are sorted again, because a rotated or mirrored object can swap its smallest
        // and largest ones, and the overlap test needs them in order.
        return Rect{glm::min(corner, opposite), glm::max(corner, opposite)};
    };
    const Rect note = worldRect(Find("ZoomTip", "Note"));
    const Rect rings = worldRect(Find("Rings"));
    EXPECT_FALSE(note.Overlaps(rings));
    // Compared by sprite name, so the tip fails this check if the button's icon changes without
    // it.
    EXPECT_EQ(Find("ZoomTip", "Picture").Get<SpriteRenderer>()->sprite.Name(),
              Find("Zoom", "Body/Icon").Get<Image>()->sprite.Name());
}

}  // namespace
}  // namespace Tandwick
