/*
 * Exercises the level loader's asynchronous, synchronous and required paths, then two features
 * built on the level calendar. Levels asked for by name share one cache, and asynchronous loads
 * finish only as frames run, so the tests step frames before reading an operation. The torn-file
 * fixture adds a resource folder holding a truncated level, which shows how errors surface as log
 * lines or as exceptions. The later tests edit the registry in place and rely on its being read
 * again at the next question.
 */
#include "Game/Levels/LevelLoader.h"

#include "Engine/Data/Resources.h"
#include "Game/Levels/LevelFilesCheck.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using LevelLoaderTest = PlayerTest;

TEST_F(LevelLoaderTest, AnnouncesALoadOnceAndThenAnswersFromItsCache) {
    auto& loader = Services::Get<LevelLoader>();
    const auto operation = loader.LoadAsync("Empty");
    int announced = 0;
    // Adds one only if a level arrived and the loader already calls it loaded, so the count of 1
    // below also proves that the cache is filled before the announcement goes out.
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

/// With a level file, "Torn", that ends in the middle.
class TornLevelTest : public PlayerTest {
protected:
    TornLevelTest() : PlayerTest({.extraResourceFolders = {Resources::Home() / "test-data" / "damaged"}}) {}

    // Gives an empty string when nothing is thrown, so a substring check on the result fails
    // instead of passing unnoticed. Exceptions of other types go through and fail the test.
    static std::string FailureOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(TornLevelTest, ALevelThatMustBeThereNamesItsFileWhenItCannotBeLoaded) {
    auto& loader = Services::Get<LevelLoader>();
    EXPECT_EQ(loader.LoadRequired("Empty"), loader.LoadSync("Empty"));
    EXPECT_THAT(FailureOf([&] { loader.LoadRequired("Nowhere"); }),
                testing::HasSubstr("The level file levels/TwkdLevels/Nowhere.json is missing"));

    // A load that failed is kept as no level, and read again to say why.
    const auto operation = loader.LoadAsync("Torn");
    RunFrames(2);
    EXPECT_FALSE(operation->value);
    EXPECT_TRUE(Logged("The level file levels/TwkdLevels/Torn.json is damaged"));
    EXPECT_THAT(FailureOf([&] { loader.LoadRequired("Torn"); }),
                testing::HasSubstr("The level file levels/TwkdLevels/Torn.json is damaged"));
}

TEST_F(TornLevelTest, TheStartUpChecksEveryDayThatTheMainMenuMayOffer) {
    // Today is entry 15 of 17, so entry 0 is 30 September and entry 16 is tomorrow, 16 October.
    const std::vector<LevelDescription> days = LevelFilesCheck::MenuLevels(Registry(), Now());
    ASSERT_EQ(days.size(), 17u);
    EXPECT_TRUE(days[15].IsSame(TodayLevel()));
    const auto isChecked = [&](const LevelDescription& offered) {
        return std::ranges::any_of(days, [&](const LevelDescription& day) { return day.IsSame(offered); });
    };
    constexpr int kMenuCards = 15;
    // The trusted pass must come first, because the clock is not protected again afterwards. With
    // 15 cards the trusted menu runs from 2 to 16 October, and the other ends a day before today,
    // from 30 September to 14 October. Together they span the 17 days.
    for (const bool isTrusted : {true, false}) {
        if (!isTrusted) {
            ProtectedTimeHelpers::Unprotected();
        }
        const auto& clock = Services::Get<ProtectedTime>();
        for (const LevelDescription& offered : Registry().GetMainMenuLevels(clock, DateTime::MinValue(), kMenuCards)) {
            EXPECT_TRUE(isChecked(offered)) << offered.levelTemplateName();
        }
    }

    // 15 October 2024 is in the third pack; the check reaches back to 30 September.
    auto& loader = Services::Get<LevelLoader>();
    // Pack 1 is September and its indices start at 0, so 28 is the 29th, a day before the checked
    // range, and 29 is the 30th, its oldest day. The list was made before these edits, so a
    // description looks its file name up when asked.
    Registry().levelPacks[1].levelTemplateNames[28] = "Torn";
    EXPECT_NO_THROW(LevelFilesCheck::RequireFiles(loader, days));
    Registry().levelPacks[1].levelTemplateNames[29] = "Torn";
    EXPECT_THAT(FailureOf([&] { LevelFilesCheck::RequireFiles(loader, days); }),
                testing::HasSubstr("levels/TwkdLevels/Torn.json is damaged"));
}

TEST_F(LevelLoaderTest, TheTutorialEndsWithTheLessonsOfThisMonth) {
    // The count is the tutorial's own two levels plus the extra ones of the current month's pack:
    // 2 + 1 in October, which is pack 2, and 2 + 0 in November. Index 2 is therefore the last that
    // yields a level.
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
