/*
 * Runs effects that play out over time and checks them at chosen moments: drifting dust, particles
 * flying to a target, a touch that speeds time up, the shared camera rig, and pictures that vary
 * by chance or by option. The tests move time on by running frames or seconds, so the length of a
 * wait decides which phase is seen. Input, screen size, options and the time scale are shared
 * state, set before the code that depends on them runs.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/Scenes/Menu/Effects/FakeUiParticlesFlying.h"
#include "Game/Scenes/Shared/AnimationSpeedUpConfig.h"
#include "Game/Scenes/Shared/Cameras/GlobalCamera.h"
#include "Game/Scenes/Shared/Effects/DustParticlesEffect.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Support/GameTest.h"
#include "Support/PlayerTest.h"

namespace Tandwick {

namespace {

using MenuEffectsTest = GameTest;

TEST_F(MenuEffectsTest, DustIsBoundedSurvivesAnInterruptedStopAndClearsAtOnce) {
    auto& dust = Template<DustParticlesEffect>("DustParticlesEffect").Instantiate();
    SceneObject& layer = dust.Object().Child(0);
    dust.StartEffect();
    RunSeconds(30);
    EXPECT_THAT(layer.ChildCount(), testing::AllOf(testing::Gt(5), testing::Le(12)));

    dust.StopEffect(false);
    RunSeconds(0.5f);
    dust.StartEffect();
    // Long enough for the interrupted stop to show itself: if it were still running, it would fade
    // or switch off the layer after the restart.
    RunSeconds(2);
    EXPECT_TRUE(layer.IsActive());
    EXPECT_EQ(layer.Get<CanvasGroup>()->alpha, 1);

    dust.StopEffect(true);
    // Checked without running a frame, since an immediate stop has to clear at once.
    EXPECT_FALSE(layer.IsActive());
    EXPECT_TRUE(layer.Children().empty());
}

TEST_F(MenuEffectsTest, FlyingParticlesStartInTurnAndEachArrivesOnce) {
    auto& flying = *Spawn(R"({"FakeUiParticlesFlying": {"particlesConfig": [{"particleTemplate": "Menu/FlyingStar",
        "burstCount": 1, "emissionCount": 4, "bezierAnchor": 0.5, "bezierDeviationRatio": 0}]}})")
                        .Get<FakeUiParticlesFlying>();
    const SceneObject& target = Spawn(R"({"position": [100, 0]})");
    int born = 0;
    int arrived = 0;
    flying.particlesConfig[0].onParticleWasBorn = [&](const auto&) { ++born; };
    flying.particlesConfig[0].onParticleDestroyed = [&](const auto&) { ++arrived; };

    flying.Run(flying.Object(), target, false);
    RunSeconds(0.6f);
    // One burst particle and four emitted make five; after 0.6 seconds the fifth exists as a child
    // but is still waiting, inactive.
    EXPECT_EQ(born, 4);
    EXPECT_NEAR(flying.Object().Child(0).Position().x, 60, 2);
    EXPECT_FALSE(flying.Object().Child(4).IsActive());

    flying.particlesConfig[0].flyDurationRange = Vec2(0);
    flying.Run(flying.Object(), target, true);
    EXPECT_TRUE(Logged("Running particles before finishing"));
    RunSeconds(2);
    // The second run clears the first and starts five of its own: 4 + 5 = 9 born. Five arrivals
    // mean that clearing does not raise onParticleDestroyed.
    EXPECT_EQ(born, 9);
    EXPECT_EQ(arrived, 5) << "cleared particles never arrive";
    EXPECT_EQ(flying.Object().ChildCount(), 0);
}

TEST_F(MenuEffectsTest, AHeldFingerSpeedsTimeUpButNeverUndoesAPause) {
    Services::LoadConfig<AnimationSpeedUpConfig>();
    Spawn(R"({"ChangeTimeScaleOnClick": {}})");
    const auto tap = [&] {
        Input::PushPointerDown(0, Vec2(0));
        RunFrame();
        Input::PushPointerUp(0, Vec2(0));
        // The speed-up outlasts the finger: 50 frames after the release it still holds, and 20
        // frames later it has ended.
        RunFrames(50);
    };
    tap();
    EXPECT_EQ(Time::Scale(), Services::Get<AnimationSpeedUpConfig>().factor);
    RunFrames(20);
    EXPECT_EQ(Time::Scale(), 1);
    tap();
    // The pause falls within the speed-up, whose end must leave 0 alone and not put back 1.
    Time::SetScale(0);
    RunFrames(20);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(MenuEffectsTest, ScenesShareOneRigThatStickersAndCanvasesFollow) {
    Screen::SetSize({1080, 2700});
    Template<>("Cameras/SceneCamera").Instantiate();
    const Ref<GlobalCamera> rig = GlobalCamera::instance();
    Template<>("Cameras/SceneCamera").Instantiate();
    // The second scene camera must neither replace nor destroy the rig. The reference itself is
    // tested as well, because two empty ones would also be equal.
    EXPECT_TRUE(rig && rig == GlobalCamera::instance());

    const SceneObject& sticker =
        Spawn(R"({"CameraPlaneSticker": {"screenViewPosition": [0.5, 0.75], "planeCenter": [0, 0, 3]}})");
    EXPECT_LT(glm::distance(sticker.Position(), Vec3(0, 13, 3)), 0.05f);
    EXPECT_TRUE(IsVisibleByGlobalCamera(sticker));
    EXPECT_FALSE(IsVisibleByGlobalCamera(Spawn(R"({"position": [0, 27]})")));

    SceneObject& canvas = Spawn(R"({"ScreenSpaceCanvasScaler": {"baseScale": 2}})");
    EXPECT_EQ(canvas.RequireRect().Size(), Vec2(1080, 2700));
    // At this height the base scale of 2 comes to 2 * 2340 / 2700, about 1.73.
    EXPECT_FLOAT_EQ(canvas.LocalScale().x, 2 * 2340.0f / 2700);
}

using NotepadLookTest = PlayerTest;

TEST_F(NotepadLookTest, AStarOfAnEarlierTryIsDrawnOneOfThreeWaysAndTheRaysStandStillForReducedVisuals) {
    std::set<std::string> drawn;
    // If the three pictures are equally likely, 40 draws miss one less than once in a million
    // runs. The set is sorted, which gives the order expected below.
    for (int doodle = 0; doodle < 40; ++doodle) {
        drawn.insert(Template<>("Gameplay/StarDoodle").Instantiate().Get<SpriteRenderer>()->sprite.Name());
    }
    EXPECT_THAT(drawn, testing::ElementsAre("Hud/StarDoodle", "Hud/StarDoodles/Loop", "Hud/StarDoodles/Quick"));

    const auto rays = [&](bool reduced) {
        // Set before spawning, and the result is read with no frame in between, so the container
        // has to pick its elements as it is made.
        Controller().GetOptions().reduceVisualsEnabled = reduced;
        SceneObject& made = Spawn(R"({"name": "Rays", "rect": {},
            "ReduceVisualsContainer": {"fullModeElements": ["Turning"], "reducedModeElements": ["Still"]},
            "children": [{"name": "Turning"}, {"name": "Still", "active": false}]})");
        return std::pair(made.Find("Turning")->IsActive(), made.Find("Still")->IsActive());
    };
    EXPECT_EQ(rays(false), std::pair(true, false));
    EXPECT_EQ(rays(true), std::pair(false, true));
}

}  // namespace

}  // namespace Tandwick
