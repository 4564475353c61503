/*
 * Checks how menus and the notepad change their look: the covering transition between scenes, the
 * fading background, the notepad with its pencil, and the doodles around a level. The tests
 * instantiate real templates, switch the shared monthly context to December where the season
 * matters, and run time forward to look at states midway and at the end. The context is a
 * persistent service, so the objects find it without being handed it.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Gyroscope.h"
#include "Engine/Ui/Image.h"
#include "Game/Levels/MonthlyContext/MonthlyContextDefault.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundLogic.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundParallax.h"
#include "Game/Scenes/Shared/IntroPencilAnimation/IntroPencilAnimation.h"
#include "Game/Scenes/Shared/Notepad/DoodleDecor.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/SceneController.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Platform/Orvane/IPlatform.h"
#include "Support/PlayerTest.h"

namespace Tandwick {

namespace {

/// Stands for a screen whose scene is named by the request.
struct AnyScreen final : SceneController<AnyScreen, SceneSettings> {
    static constexpr std::string_view kSceneName = "Tests/Blank";
};

class SeasonalLookTest : public PlayerTest {
protected:
    // The context must exist before a test body runs, since EnterDecember() fetches it from the
    // services.
    SeasonalLookTest() { MonthlyContextDefault::CreatePersistent(); }

    static SceneObject& Make(std::string name) { return Template<>(std::move(name)).Instantiate(); }
    static void EnterDecember() {
        Services::Get<IMonthlyContext>().SetActiveVisuals(Asset<LevelSeasonalVisuals>("Seasons/December"), true);
    }
    static bool IsCovering() { return ObjectTracker::Exists<FullscreenTransition>(); }
};

TEST_F(SeasonalLookTest, ATransitionWaitsForThePlatformAndSwitchesOnlyUnderItsCover) {
    const Ref<FullscreenTransitionLauncher> launcher = Make("Transitions/Launcher").Get<FullscreenTransitionLauncher>();
    auto& platform = Services::Get<Orvane::IPlatform>();
    // While the platform's own interface is shown, requests are held back. Two are made here, yet
    // only one transition appears once it is hidden.
    platform.OnOrvaneUIShown.Emit();
    launcher->Launch<AnyScreen>({}, {.customSceneName = "Tests/Replaced"});
    launcher->Launch<AnyScreen>();
    // Two seconds are longer than a whole transition takes below, about 1.6 at most, so the
    // missing cover means waiting and not a cover that has come and gone.
    RunSeconds(2);
    EXPECT_FALSE(IsCovering());

    platform.OnOrvaneUIHidden.Emit();
    RunSeconds(0.4f);
    EXPECT_EQ(ObjectTracker::Count<FullscreenTransition>(), 1);
    EXPECT_TRUE(launcher) << "the old scene lives until it is covered";
    // The launcher belongs to the old scene, so its reference turning empty marks the moment of
    // the switch, which falls between 0.4 and 0.8 seconds while the cover is still up.
    RunSeconds(0.4f);
    EXPECT_FALSE(launcher);
    EXPECT_TRUE(IsCovering());
    RunSeconds(0.8f);
    EXPECT_FALSE(IsCovering());
}

TEST_F(SeasonalLookTest, TheBackgroundFadesToTheLastPictureAskedFor) {
    EnterDecember();
    auto& logic = Services::AddPersistent<MenuBackgroundLogic>();
    Services::AddPersistent<MenuBackgroundParallax>();
    SceneObject& background = Make("Menu/Background");
    const Ref<Image> current = background.FindInChildren("Current")->Get<Image>();
    const Ref<Image> previous = background.FindInChildren("Previous")->Get<Image>();
    const Asset<Sprite> golden("Seasons/December/BackgroundGolden");

    // The second request follows in the same frame and replaces the first. The fade therefore runs
    // from the month's own background to the golden one, and the disc is never the previous
    // picture.
    logic.AnimateTo(Asset<Sprite>("Ui/Disc"));
    logic.AnimateTo(golden);
    // About midway through the fade, the old picture's alpha is near 0.5.
    RunSeconds(0.325f);
    EXPECT_EQ(current->sprite, golden);
    EXPECT_EQ(previous->sprite.Name(), "Seasons/December/Background");
    EXPECT_NEAR(previous->color.a, 0.5f, 0.1f);

    logic.AnimateTo(Asset<Sprite>("Ui/Disc"));
    // An empty sprite stands for the month's own background. Set() also overrides the fade just
    // requested, so the previous image is off a second later.
    logic.Set({});
    // The rate stays set for the whole second, so the tilt keeps adding up and would push the
    // picture past its edge without a limit.
    Gyroscope::Get().rotationRate = Vec3(0, -3, 0);
    RunSeconds(1);
    EXPECT_FALSE(previous->Object().IsActive());
    EXPECT_EQ(current->sprite.Name(), "Seasons/December/Background");
    EXPECT_FLOAT_EQ(background.Child(0).RequireRect().AnchorMin().x, 0) << "a long tilt stops at the edge";
}

TEST_F(SeasonalLookTest, TheNotepadFollowsTheMonthAndItsPencilDrawsDownThePage) {
    // No month is active yet, so the resolver brings up a default notepad. December replaces it at
    // once, with no frame in between.
    Make("Notepad/Resolver");
    const Ref<NotepadEnvironment> fallback = ObjectTracker::GetAny<NotepadEnvironment>();
    ASSERT_TRUE(fallback);
    EnterDecember();
    EXPECT_FALSE(fallback);

    const Ref<IntroPencilAnimation> pencil = ObjectTracker::GetAny<NotepadEnvironment>()->pencilAnimation();
    const Ref<SceneObject> blankPage = pencil->Object().Find("BlankPage");
    pencil->Play();
    ASSERT_TRUE(RunUntil([&] { return pencil->animationStarted(); }, 1));
    // The pencil goes from above 18 to below -18, down the page, and the blank page stays on until
    // it has finished.
    EXPECT_GT(pencil->pencilPositionY(), 18);
    EXPECT_TRUE(blankPage->IsActive());
    ASSERT_TRUE(RunUntil([&] { return pencil->animationFinished(); }, 2));
    EXPECT_LT(pencil->pencilPositionY(), -18);
    EXPECT_FALSE(blankPage->IsActive());
}

TEST_F(SeasonalLookTest, DoodlesFrameTheLevelInTheMonthsInk) {
    // With no level in the scene there is nothing to frame, so the doodles stay hidden.
    SceneObject& orphan = Make("Notepad/DoodleDecor");
    RunFrame();
    EXPECT_FALSE(orphan.Find("Top")->IsActive());

    // The level is 10 wide and 60 high. Half the height puts Top at 30; half the width would put
    // Left at -5, but the smallest frame keeps it at -10.
    SceneObject& level = Spawn(R"({"LevelInfo": {"size": [10, 60]}})");
    SceneObject& decor = Make("Notepad/DoodleDecor");
    EnterDecember();
    decor.Get<SeasonalDoodlesVisuals>()->InitWithCurrentContext();
    RunSeconds(0.6f);
    EXPECT_TRUE(decor.IsUnder(level));
    EXPECT_EQ(decor.Find("Top")->LocalPosition2D(), Vec2(0, 30));
    EXPECT_EQ(decor.Find("Left")->LocalPosition2D(), Vec2(-10, 0)) << "never closer than the smallest frame";

    const auto& config = *Services::Get<IMonthlyContext>().activeVisuals()->doodlesConfig;
    const Ref<SpriteRenderer> strip = decor.Find("Left")->GetInChildren<SpriteRenderer>();
    // The side strip is 4 shorter than the level's 60. Its sprite and colour are compared with the
    // month's config, so new art needs no new numbers here.
    EXPECT_EQ(strip->size.y, 56);
    EXPECT_EQ(strip->sprite, config.sideSprites[1]);
    EXPECT_EQ(strip->color, config.gameplayColor);
}

}  // namespace

}  // namespace Tandwick
