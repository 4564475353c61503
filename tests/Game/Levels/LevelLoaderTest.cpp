#include "Game/Levels/LevelLoader.h"

#include "Game/Tutorial/TutorialLevels.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using LevelLoaderTest = PlayerTest;

TEST_F(LevelLoaderTest, AnnouncesALoadOnceAndThenAnswersFromItsCache) {
    auto& loader = Services::Get<LevelLoader>();
    const auto operation = loader.LoadAsync("Empty");
    int announced = 0;
    const auto listening = operation->onLoadingCompleted.Connect(
        [&](const auto& level) { announced += level && loader.IsLoaded("Empty"); });
    EXPECT_TRUE(loader.isLoadingSomething());
    EXPECT_FALSE(operation->isDone);

    RunFrames(3);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(loader.isLoadingSomething());
    EXPECT_TRUE(loader.LoadAsync("Empty")->isDone);
    EXPECT_EQ(loader.LoadSync("Empty"), operation->value);
}

TEST_F(LevelLoaderTest, AMissingLevelIsNoLevel) {
    auto& loader = Services::Get<LevelLoader>();
    EXPECT_FALSE(loader.LoadSync("Nowhere"));
    const auto operation = loader.LoadAsync("Nowhere");
    RunFrames(2);
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(operation->value);
    EXPECT_FALSE(loader.IsLoaded("Nowhere"));
}

TEST_F(LevelLoaderTest, TheTutorialEndsWithTheLessonsOfThisMonth) {
    Registry().levelPackTutorial.levelTemplateNames = {"A", "B"};
    Registry().levelPacks[2].additionalTutorialLevelNames = {"Empty"};
    Registry().levelPacks[3].additionalTutorialLevelNames = {};
    const auto& tutorial = Services::Get<TutorialLevels>();
    EXPECT_EQ(tutorial.LevelsCount(), 3);
    EXPECT_TRUE(tutorial.GetLevel(2));
    EXPECT_FALSE(tutorial.GetLevel(3));
    EXPECT_FALSE(tutorial.GetLevel(-1));

    SetDate({2024, 11, 5});
    EXPECT_EQ(tutorial.LevelsCount(), 2);
}

}  // namespace
}  // namespace Tandwick
