/*
 * Plays whole scenes to check the pause menu's hint controls, the price of a hint and the replay
 * it starts. A test first prepares the level packs and the player's progress, then calls Play, and
 * taps its way through the menu. One scene change leads into the replay and the next leads out of
 * it, so the order of the waits matters. The last test drives the counter of failed attempts
 * alone, without any scene.
 */
#include "Game/Scenes/Gameplay/Hints/HintsController.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/Hints/FreeHintsLogic.h"
#include "Modules/ServiceLocator/Services.h"
#include "Support/GameSceneTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

class HintsControllerTest : public GameSceneTest {
protected:
    // Puts the same hinted level on every day of every pack. It must run before Play, which loads
    // the level by these names.
    static void GiveEveryDayAHint() {
        for (LevelPack& pack : Services::Get<LevelPackRegistry>().levelPacks) {
            std::ranges::fill(pack.levelTemplateNames, "Tests/Hinted");
        }
    }

    // Fills the list of seen tooltips to the full number of free hints, so that the next hint has
    // to be paid for.
    static void EndFreeHints() { Progress().freeHintTooltipShown.assign(Progress().freeHintsCountTotal(), "seen"); }

    // Returns the active controls in the order of this list, whatever their order on screen, so
    // tests can compare with ElementsAre.
    static std::vector<std::string> PauseControls() {
        std::vector<std::string> active;
        for (const char* name : {"ShowHint", "ShowHintAgain", "NoHint", "ClosePause", "ZoomIn", "RecordHint"}) {
            if (Find(name).IsActive()) {
                active.emplace_back(name);
            }
        }
        return active;
    }

    // Opens the pause menu through the zoom button. The waits give the scene and then the menu
    // time to be ready before each tap.
    void PauseAndTap(std::string_view name) {
        RunSeconds(3.0f);
        Tap(OnScreen("Zoom"));
        RunSeconds(1.0f);
        Tap(OnScreen(name));
    }
};

TEST_F(HintsControllerTest, AHintIsPaidForOnceAndReplaysToAWinThatCountsForNothing) {
    GiveEveryDayAHint();
    EndFreeHints();
    Play(Today());
    EXPECT_THAT(PauseControls(), ElementsAre("ShowHint", "ClosePause", "ZoomIn"));
    // Read before the first hint is taken, to be compared at the end.
    const int stock = Progress().GetHintsCurrent();

    PauseAndTap("ShowHint");
    RunUntilSceneChanges();
    EXPECT_TRUE(One<HintsController>().playing());
    EXPECT_FALSE(One<LevelInfo>().hintsContainer->Find("Lasting")->IsActive());
    // This second change comes when the replay has won and the scene gives way to a normal game.
    RunUntilSceneChanges();
    EXPECT_FALSE(Game().isReplay());
    // No line from the hint player means that the replay kept to its record.
    EXPECT_FALSE(Logged("[Hints]"));
    EXPECT_FALSE(RecordOf(Today()).any.allStarsCollected());
    EXPECT_THAT(PauseControls(), ElementsAre("ShowHintAgain"));

    PauseAndTap("ShowHintAgain");
    RunUntilSceneChanges();
    RunSeconds(0.6f);
    // Closing the hint ends the replay early, but the scene must still change back to a normal
    // game.
    Tap(OnScreen("CloseHint"));
    EXPECT_FALSE(One<HintsController>().playing());
    RunUntilSceneChanges();
    EXPECT_FALSE(Game().isReplay());
    // The hint was watched twice but costs one.
    EXPECT_EQ(Progress().GetHintsCurrent(), stock - 1);
}

TEST_F(HintsControllerTest, ANewPlayersHintIsFree) {
    GiveEveryDayAHint();
    Play(Today());
    const int stock = Progress().GetHintsCurrent();
    PauseAndTap("ShowHint");
    EXPECT_TRUE(RecordOf(Today()).hintUsedForFree);
    EXPECT_EQ(Progress().GetHintsCurrent(), stock);
}

TEST_F(HintsControllerTest, APracticeLevelOffersItsHintForNothing) {
    // Two entries, because the level played below is the one with index 1.
    Services::Get<LevelPackRegistry>().levelPackPractice.levelTemplateNames = {"Tests/Hinted", "Tests/Hinted"};
    EndFreeHints();
    Play(GameSceneSettings::ForPractice(1, BackToMenu::Screen::MainMenu, "Test"));
    EXPECT_THAT(PauseControls(), ElementsAre("ShowHint", "ClosePause", "ZoomIn"));
    EXPECT_FALSE(Find("HintStock").IsActive());
    const int stock = Progress().GetHintsCurrent();

    PauseAndTap("ShowHint");
    RunUntilSceneChanges();
    EXPECT_TRUE(One<HintsController>().playing());
    RunUntilSceneChanges();
    EXPECT_TRUE(Game().isPractice());
    EXPECT_FALSE(Game().isReplay());
    EXPECT_FALSE(Logged("[Hints]"));
    EXPECT_EQ(Progress().GetHintsCurrent(), stock);
    EXPECT_THAT(PauseControls(), ElementsAre("ShowHintAgain"));
}

TEST_F(HintsControllerTest, WithNoHintsLeftNothingIsSpentOrShown) {
    GiveEveryDayAHint();
    EndFreeHints();
    // Uses up the stock by marking a hint as used on as many earlier days as there are hints at
    // the start. Today stays unmarked, so it would still have to be paid for.
    for (int day = 1; day <= GameProgress::kHintsInitial; ++day) {
        Progress().GetLevelProgress(Today().level.levelDate().AddDays(-day)).hintUsed = true;
    }
    // The stock is worked out from the days' records, so it has to be recalculated after they are
    // changed.
    Progress().RecalculateHintsAmount();
    Play(Today());
    PauseAndTap("ShowHint");
    RunSeconds(2.0f);
    EXPECT_TRUE(Find("NotEnoughHints").IsActive());
    EXPECT_FALSE(RecordOf(Today()).hintUsed);
    EXPECT_FALSE(Game().isReplay());
}

TEST_F(HintsControllerTest, ALevelWithoutAHintSaysSoUnlessItIsALesson) {
    Play(Today());
    EXPECT_THAT(PauseControls(), ElementsAre("NoHint", "ClosePause", "ZoomIn"));
    // Practice level 0 is a lesson: it shows neither a hint button nor the note that there is
    // none.
    Play(GameSceneSettings::ForPractice(0, BackToMenu::Screen::MainMenu, "Test"));
    EXPECT_THAT(PauseControls(), ElementsAre("ZoomIn"));

    // This fixture doesn't run in authoring mode, so the button may only log a refusal.
    One<HintsController>().OnRecordButtonPressed();
    RunUntilSceneChanges();
    EXPECT_TRUE(Logged("Can only record hints in editor mode!"));
    EXPECT_FALSE(One<HintsController>().recording());
}

TEST_F(HintsControllerTest, TheBatchTestReplaysEachDayAndStopsAfterTheLastPack) {
    GiveEveryDayAHint();
    GameSceneSettings settings = Today();
    // Starts one day before the end of July, so the test goes on by itself to the 31st and then
    // runs out of levels.
    settings.level =
        LevelDescription(Services::Get<LevelPackRegistry>(), DateTime(2025, 7, 1, 2), DateTime(2025, 7, 30, 2));
    settings.startReason = LevelStartReason::DebugTestAllHints;
    Play(settings);
    ASSERT_TRUE(RunUntil([&] { return Logged("[Hints] Finished batch testing hints"); }));
    EXPECT_TRUE(Logged("[Hints] Testing 31-July-2025"));
    // The exact total also rules out complaints from the replays, since those carry the same tag.
    EXPECT_EQ(CountLogged("[Hints]"), 3);
}

TEST(FreeHintsLogicTest, CountsFailuresUntilANewLevelOrAHint) {
    using enum LevelStartReason;
    // One counter goes through all the rows, so each count builds on the row before: a defeat
    // gives 1, a restart 2, and a restart with stars reset keeps 2. Coming back from a hint gives
    // 0, a restart from the result 1, and a new level 0.
    FreeHintsLogic logic;
    const std::tuple<LevelStartReason, bool, int> starts[] = {
        {Defeat, false, 1},       {ManualRestart, false, 2},     {ManualRestartWithStarsReset, false, 2},
        {ManualRestart, true, 0}, {RestartFromResult, false, 1}, {NewLevel, false, 0},
    };
    for (const auto& [reason, returningFromHint, count] : starts) {
        logic.OnLevelStarted(reason, returningFromHint);
        EXPECT_EQ(logic.failedAttempts(), count);
    }
}

}  // namespace
}  // namespace Tandwick
