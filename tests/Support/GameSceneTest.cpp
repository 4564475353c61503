/*
 * Launches the game straight into one level, then swaps that level into the registry's packs so
 * that later tries play it too. Tests take settings from Today, hand them to Play, and end the try
 * with Win or Lose. Scene changes are awaited by holding a Ref to the old controller and running
 * frames until it goes empty.
 */
#include "Support/GameSceneTest.h"

#include "Engine/Text/TextElement.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/DirectLaunch.h"
#include "Game/Scenes/Gameplay/GameHacks.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

const std::string kLevel = "Tests/ThreeStars";

void UseOneLevelEverywhere(LevelPackRegistry& registry) {
    // Filling in place keeps the length of each pack's list, so every entry stays valid and only
    // the level behind it changes.
    for (LevelPack& pack : registry.levelPacks) {
        std::ranges::fill(pack.levelTemplateNames, kLevel);
        pack.additionalTutorialLevelNames.clear();
    }
    registry.levelPackTutorial.levelTemplateNames = {kLevel, kLevel};
    registry.levelPackPractice.levelTemplateNames = {kLevel, kLevel};
}

}  // namespace

GameSceneTest::GameSceneTest() {
    Clocks().SetWall(DateTime(2024, 10, 15, 12).ToTimePoint());
    LaunchIntoLevel([] { return TryOutSettings(kLevel); });
    // The launch needs frames to finish. Waiting for the clock as well means that a test starts
    // with a protected time, which Today reads.
    RunUntil(
        [] { return ObjectTracker::Exists<GameSceneController>() && Services::Get<ProtectedTime>().isProtected(); });
    UseOneLevelEverywhere(Services::Get<LevelPackRegistry>());
}

GameProgress& GameSceneTest::Progress() {
    return Services::Get<PlayerProgress>().GetProgress();
}

GameSceneSettings GameSceneTest::Today() {
    const LevelDescription level = Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
    return GameSceneSettings::ForCalendarLevel(level, BackToMenu::Screen::Calendar, "Calendar");
}

void GameSceneTest::Play(GameSceneSettings settings) {
    // A load still under way could replace the controller right after it was noted, and the wait
    // below would then end on the wrong scene.
    RunUntil([] { return !Scenes::IsSomeSceneCurrentlyLoading(); });
    const Ref<GameSceneController> previous = ObjectTracker::GetAny<GameSceneController>();
    Scenes::SwitchTo<GameSceneController>(std::move(settings));
    ASSERT_TRUE(RunUntil([&] { return !previous && ObjectTracker::Exists<GameSceneController>(); }));
}

void GameSceneTest::RunUntilSceneChanges() {
    // Needs a game scene to be open, since Game() throws without one. What follows may be another
    // kind of scene, so only the old one's end is awaited.
    const Ref<GameSceneController> previous = Game();
    ASSERT_TRUE(RunUntil([&] { return !previous; }));
}

void GameSceneTest::Win(int stars) {
    for (int i = 0; i < stars; ++i) {
        GameHacks::CollectOneStar();
    }
    // The stars get a frame of their own before the candy is eaten, because eating can end the
    // try.
    RunFrame();
    GameHacks::EatCandy();
    RunFrames(2);
}

void GameSceneTest::Lose() {
    One<Candy>().DestroyCandy();
    RunFrame();
}

SceneObject& GameSceneTest::Find(std::string_view name, std::string_view path) {
    return *Game().Object().FindInChildren(name)->Find(path);
}

bool GameSceneTest::Shows(std::string_view text) {
    return std::ranges::any_of(TextElement::FindVisible(), [&](const auto& shown) { return shown.text == text; });
}

}  // namespace Tandwick
