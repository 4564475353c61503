/*
 * Drives whole levels of the gameplay scene and checks what reaches the player: the intro, zoom
 * and pause, popups, buttons, finger traces, the event ribbon and the fit to the screen. A typical
 * test starts a level with Play, lets time pass with RunSeconds or RunUntil, touches the screen,
 * and then reads the state of objects found by name. Tests without a Play work on the scene as the
 * fixture leaves it. The waits are part of the checks: a pause changes at once with a touch, while
 * zooms, glides and popups need time to reach the values expected here. Screen positions are in
 * pixels with y upwards, while level positions are in the level's own units.
 */
#include "Support/GameSceneTest.h"

#include "Engine/Core/Launch.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/DirectLaunch.h"
#include "Game/Scenes/Gameplay/GameWinConditions.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/Logic/LevelPause.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraFitters.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/EventCelebrationMessage.h"
#include "Game/Scenes/Gameplay/Visuals/FingerTrace/FingerTrace.h"
#include "Game/Scenes/Gameplay/Visuals/FingerTrace/FingerTracesManager.h"
#include "Game/Scenes/Gameplay/Visuals/Popups/InGamePopup.h"
#include "Game/Scenes/Gameplay/Visuals/Popups/NotEnoughHintsPopup.h"
#include "Game/Scenes/Shared/IntroPencilAnimation/IntroPencilAnimation.h"
#include "Game/Scenes/Shared/IntroPencilAnimation/PencilPositionDependency.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"

namespace Tandwick {
namespace {

// Looks the level up anew on each call, because Play may have replaced it. The result is used
// without a check, so a level must be loaded.
SceneObject& Level() {
    return ObjectTracker::GetAny<LevelInfo>()->Object();
}

TEST_F(GameSceneTest, TheIntroShowsGlumphAndThenFindsTheCandy) {
    GameSceneSettings tall = TryOutSettings("Tests/Tall");
    tall.startReason = LevelStartReason::NewLevel;
    Play(tall);
    // The two probes give the order of the drawing without reading the pencil itself: the one on
    // the candy must report first, while the one on Glumph is still waiting.
    const auto& top = Level().FindInChildren("Candy")->Add<PencilPositionDependency>();
    const auto& bottom = Level().FindInChildren("Glumph")->Add<PencilPositionDependency>();
    // With the level's root above 15, the middle of the view shows what lies below y -15 in the
    // level. At rest the root is at -18 and the middle shows y 18, so the view has travelled from
    // the low end to the high one.
    EXPECT_GT(Level().LocalPosition().y, 15);
    EXPECT_FALSE(Find("Restart").Get<InGameButton>()->IsEnabled());

    ASSERT_TRUE(RunUntil([&] { return top.pencilPositionPassed(); }));
    EXPECT_FALSE(bottom.pencilPositionPassed());
    // Long enough for the pencil to pass Glumph too and for the level to settle. The buttons are
    // expected to work only by then.
    RunSeconds(8);
    EXPECT_TRUE(bottom.pencilPositionPassed());
    EXPECT_NEAR(Level().LocalPosition().y, -18, 0.1f);
    EXPECT_EQ(Level().LocalPosition().x, 0);
    EXPECT_TRUE(Find("Restart").Get<InGameButton>()->IsEnabled());
}

TEST_F(GameSceneTest, ANewLevelsPageIsDrawnWithinItsFirst120Steps) {
    GameSceneSettings tall = TryOutSettings("Tests/Tall");
    tall.startReason = LevelStartReason::NewLevel;
    Play(tall);
    const IntroPencilAnimation& pencil = *One<NotepadEnvironment>().pencilAnimation();
    // The step is read in the frame in which the drawing is first seen finished, so it measures
    // the intro's length. Without the end being reached the number would mean nothing, hence the
    // assertion.
    ASSERT_TRUE(RunUntil([&] { return pencil.animationFinished(); }));
    // The level tool keeps every touch of the hints of the calendar and the lessons after this step: a player cannot
    // act on a page that is still being drawn. The page here is a lesson's, which its pencil draws briskly.
    const int step = One<SimulationController>().simulationStep();
    EXPECT_LE(step, 120);
    // The lower bound guards no rule of the game. An intro of 70 steps would fail here only to
    // tell that the limit of 120 can be lowered.
    EXPECT_GE(step, 80) << "the intro is shorter now, and the levels may start sooner";
}

// Swipes reach a level all through its intro, so a launch into a lesson is ready once the page shows the candy, while
// the pencil is still drawing and long before Glumph has waved.
TEST_F(GameSceneTest, ALessonTakesTouchesOnceThePageShowsTheCandy) {
    Play(GameSceneSettings::ForTutorial(0, BackToMenu::Screen::MainMenu, "MainMenu"));
    const IntroPencilAnimation& pencil = *One<NotepadEnvironment>().pencilAnimation();
    const SceneObject& candy = ObjectTracker::GetAny<Candy>()->Object();
    // Taken after Play, so that the limit of 1.5 seconds leaves out the time spent in that call.
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Launch::HasReached("A level takes touches"); }));
    // These two checks close in on the moment from both sides: a launch that is ready before the
    // candy is drawn fails the first, and one that waits for the whole page fails the second.
    EXPECT_TRUE(pencil.HasDrawnDownTo(candy.Position().y));
    EXPECT_FALSE(pencil.animationFinished());
    EXPECT_LT(Time::Now() - start, 1.5);
}

TEST_F(GameSceneTest, ZoomingOutFitsTheLevelAndPausesIt) {
    Play(TryOutSettings("Tests/Tall"));
    RunSeconds(2);
    const SceneObject& rising = Find("Continue");
    // Read before the zoom, since both the rise by 190 and the return are measured from it.
    const float resting = rising.LocalPosition().y;
    Tap(OnScreen("Zoom"));
    RunSeconds(1);
    EXPECT_TRUE(IsLevelPaused());
    EXPECT_TRUE(Shows("Paused"));
    // Half size, shrunk by a further 1.1 to leave space at the top, is about 0.4545. The level's
    // point at y -36 must stay on -18, so the root stands near -18 + 36 * 0.4545 = -1.64.
    EXPECT_NEAR(Level().LocalScale().y, 0.5f / 1.1f, 1e-4f);
    EXPECT_NEAR(Level().TransformPoint(Vec2(0, -36)).y, -18, 1e-3f);
    EXPECT_NEAR(rising.LocalPosition().y, resting + 190, 1e-3f) << "the pause screen's button rises with the zoom";

    // The touch lands 600 pixels below the button, so it resumes the level and does not restart
    // it. The pause ends with the touch, but the zoom needs the second that follows.
    Tap(OnScreen("Restart") - Vec2(0, 600));
    EXPECT_FALSE(IsLevelPaused());
    RunSeconds(1);
    EXPECT_EQ(Level().LocalScale().y, 1);
    EXPECT_NEAR(Level().LocalPosition().y, -18, 0.1f);
    EXPECT_NEAR(rising.LocalPosition().y, resting, 1e-3f);
}

TEST_F(GameSceneTest, AHintReplayZoomsOutWithoutTheExtraTopSpaceAndShowsItsOwnButtons) {
    Play(TryOutSettings("Tests/Tall"));
    RunSeconds(2);
    EXPECT_FALSE(Find("CloseHint").Get<InGameButton>()->IsEnabled());
    One<CameraLogicNotepadScaling>().EnableHintPlaybackMode();
    // A single frame is enough, because this mode takes its scale at once. At exactly 0.5 the root
    // stands at y 0, and 0 - 36 * 0.5 gives the same -18 as the zoom with the extra space.
    RunFrame();
    EXPECT_EQ(Level().LocalScale().y, 0.5f);
    EXPECT_NEAR(Level().TransformPoint(Vec2(0, -36)).y, -18, 1e-3f);
    EXPECT_TRUE(Find("CloseHint").Get<InGameButton>()->IsEnabled());
    EXPECT_FALSE(Shows("Paused"));
}

TEST_F(GameSceneTest, TwoFingersCarryTheLevelAlongAndItGlidesBack) {
    Play(TryOutSettings("Tests/Tall"));
    RunSeconds(2);
    Down({700, 450}, 0);
    Down({900, 450}, 1);
    // The frame in which a finger begins to drag moves nothing.
    Move({700, 500}, 0);
    Move({900, 500}, 1);
    Move({700, 950}, 0);
    Move({900, 950}, 1);
    EXPECT_TRUE(IsLevelPaused());
    // Only the 450 pixels from 500 to 950 count. They carry the level 10 units, from -18 to -8,
    // which is 45 pixels to a unit; counted from 450 the level would end near -6.9.
    EXPECT_NEAR(Level().LocalPosition().y, -8, 0.1f);
    Up({700, 950}, 0);
    Up({900, 950}, 1);
    RunSeconds(3);
    EXPECT_FALSE(IsLevelPaused());
    EXPECT_NEAR(Level().LocalPosition().y, -18, 0.1f);
}

TEST_F(GameSceneTest, ThePopupHoldsTheLevelUntilItIsAnswered) {
    Play(GameSceneSettings::ForTutorial(0, BackToMenu::Screen::MainMenu, "MainMenu"));
    RunSeconds(4);
    Tap(OnScreen("Exit"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Skip the rest of the tutorial?"));
    // Two fingers pause a level and let it go on once they lift, as the test above shows. Here the
    // popup's own hold must outlast that gesture.
    Down({100, 300}, 0);
    Down({300, 300}, 1);
    Up({100, 300}, 0);
    Up({300, 300}, 1);
    EXPECT_TRUE(IsLevelPaused());

    Tap(OnScreen("No"));
    EXPECT_FALSE(IsLevelPaused());
    Tap(OnScreen("Exit"));
    RunSeconds(1);
    Tap(OnScreen("Yes"));
    // The answer marks all lessons as completed and leads to a practice game, so both are read
    // only after the change of scene.
    RunUntilSceneChanges();
    EXPECT_EQ(Progress().tutorialLevelsCompleted, GameProgress::kAllLevelsCompleted);
    EXPECT_TRUE(Game().isPractice());
}

TEST_F(GameSceneTest, APopupThatAsksNothingIgnoresItsAnswersAndAnUnknownKindIsAnError) {
    Play(Today());
    InGamePopup& popup = *Find("ExitPopup").Get<InGamePopup>();
    popup.Show(InGamePopupType::None);
    RunSeconds(1);
    // With no question asked, neither answer may close the popup or resume the level, even after a
    // second.
    popup.OnNoPressed();
    popup.OnYesPressed();
    RunSeconds(1);
    EXPECT_TRUE(Find("ExitPopup").IsActive());
    EXPECT_TRUE(IsLevelPaused());

    popup.Hide();
    RunSeconds(1);
    EXPECT_THROW(popup.Show(static_cast<InGamePopupType>(4)), std::out_of_range);
    // The answers did nothing for the kind None, but after the failed Show they must throw as well
    // and not pass in silence.
    EXPECT_THROW(popup.OnYesPressed(), std::out_of_range);
    EXPECT_THROW(popup.OnNoPressed(), std::out_of_range);
}

TEST_F(GameSceneTest, TheLackOfHintsTakesThePauseScreensPlaceForOneTouch) {
    Game().OnZoomLevelButtonPressed();
    Find("NotEnoughHints").Get<NotEnoughHintsPopup>()->Show();
    RunSeconds(1);
    EXPECT_TRUE(Shows("No hints left"));
    EXPECT_FALSE(Shows("Paused"));
    // This touch may close only the hints popup. If it also reached the pause screen beneath, the
    // level would resume and "Paused" would not come back.
    Tap({540, 300});
    RunSeconds(1);
    EXPECT_FALSE(Shows("No hints left"));
    EXPECT_TRUE(Shows("Paused"));
}

TEST_F(GameSceneTest, OnlyAnElementWithoutAKeyOfItsOwnGetsAButtonAndItStaysUpright) {
    EXPECT_FALSE(Find("GravityButton").IsActive());
    Play(TryOutSettings("Tests/Switches"));
    RunSeconds(2);
    EXPECT_FALSE(Find("AttractorButton").IsActive());
    // The button's place is kept from before the tap, so that the last check can tell whether it
    // moved by a pixel or more. The candy above y 0 shows that the tap did turn gravity.
    const Vec2 button = OnScreen("GravityButton");
    Tap(button);
    RunSeconds(3);
    EXPECT_GT(One<Candy>().materialPoint().position.y, 0);
    EXPECT_LT(Distance(OnScreen("GravityButton"), button), 1);
}

TEST_F(GameSceneTest, AButtonClicksOnlyForAFingerThatStaysInItsZone) {
    auto& button = *Spawn(R"({"InGameButton": {"touchZone": [2, 1], "touchZoneType": "Oval"}})").Get<InGameButton>();
    std::string events;
    button.Keep(button.onReleasedEvent.Connect([&] { events += 'r'; }));
    button.Keep(button.onClickedEvent.Connect([&] { events += 'c'; }));

    // A zone of 2 by 1 is an oval with half axes 1 and 0.5. For (0.71, 0.36) the sum 0.71² + 0.72²
    // is 1.02, just outside; for (0.7, 0.35) it is 0.49 + 0.49 = 0.98, just inside.
    EXPECT_FALSE(button.OnTouchDown(0, {0.71f, 0.36f}));
    EXPECT_TRUE(button.OnTouchDown(0, {0.7f, 0.35f}));
    // The button belongs to the finger that holds it, so a second one is refused even at the
    // centre.
    EXPECT_FALSE(button.OnTouchDown(1, {}));
    // The finger goes by way of (1, 0) before it lifts at the centre, which gives a release but no
    // click. The touch after it, without a drag, gives the release first and then the click, so
    // "r" grows to "rrc".
    button.OnDrag(0, {}, {1, 0});
    button.OnDrag(0, {1, 0}, {});
    button.OnTouchUp(0, {});
    EXPECT_EQ(events, "r");
    button.OnTouchDown(0, {});
    button.OnTouchUp(0, {});
    EXPECT_EQ(events, "rrc");
}

TEST_F(GameSceneTest, ASwipeLeavesATraceUntilTheFingerLifts) {
    RunSeconds(2);
    // Drag leaves the finger down, so the trace must still be there until Up.
    Drag({600, 600}, {900, 900});
    EXPECT_TRUE(Level().GetInChildren<FingerTraceBase>());
    Up({900, 900});
    EXPECT_FALSE(Level().GetInChildren<FingerTraceBase>());

    // A finger that comes down again without having been seen to lift takes its old trace away with it.
    FingerTracesManager& traces = *SceneManager::Get().FindFirst<FingerTracesManager>();
    // The same finger number starts twice with no finish between. The frame run before the count
    // lets the removal of the first trace take effect.
    traces.StartTrace(3, {});
    traces.StartTrace(3, {1, 1});
    RunFrames(1);
    EXPECT_EQ(Level().GetAllInChildren<LineRendererFingerTrace>().size(), 1u);
    traces.FinishTrace(3);
    RunFrames(1);
    EXPECT_FALSE(Level().GetInChildren<FingerTraceBase>());
}

TEST_F(GameSceneTest, AnEventsRibbonTurnsGoldOnlyAtTheEndOfABetterRun) {
    const struct {
        bool isLast;
        int best;
        const char* title;
        // The score is 70 in all three. A best of 0 means that there is nothing to beat, so even a
        // last run is just a final score; gold needs both the last run and 70 > 50. The case
        // without a delay comes first, because nothing here resets the delay between cases.
        float delay;
    } cases[] = {{true, 0, "Final score", 0}, {false, 50, "Score so far", 1}, {true, 50, "New best score", 1}};
    for (const auto& [isLast, best, title, delay] : cases) {
        Template<EventCelebrationMessage>("Gameplay/Celebration/EventMessage")
            .Instantiate()
            .AnimateAppearance(isLast, 70, best);
        RunSeconds(1);
        EXPECT_TRUE(Shows(title)) << title;
        EXPECT_EQ(One<GameWinConditions>().additionalResultScreenDelay(), delay);
    }
}

TEST_F(GameSceneTest, ViewsWidenOnANarrowScreen) {
    const auto& view = *Spawn(R"({"VirtualCamera": {"priority": -1},
                                  "OrthoCameraSize": {"virtualCamera": ".", "areaSize": [24, 52]}})")
                            .Get<VirtualCamera>();
    Screen::SetSize({1600, 900});
    RunFrame();
    // The area of 24 x 52 needs half a height of 26, and on a wide screen that also covers its
    // width. At 300 x 900 the width is a third of the height, so the half width of 12 needs a size
    // of 12 * 3 = 36.
    EXPECT_EQ(view.orthographicSize, 26);
    Screen::SetSize({300, 900});
    RunFrame();
    EXPECT_NEAR(view.orthographicSize, 36, 1e-3f);
}

}  // namespace
}  // namespace Tandwick
