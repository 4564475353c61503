/*
 * Checks the seasonal art data loaded from the game's resources, with no scene or clock involved.
 * The looks are gathered from the registry into one list, and a single set of names then runs
 * through all of them to catch pictures that are missing or used twice. Weather is looked up in a
 * separate configuration by picture name, so the two resources have to agree.
 */
#include <set>

#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/SeasonalDoodlesConfig.h"
#include "Game/Scenes/Menu/Background/BackgroundWeather.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using SeasonalLooksTest = GameTest;

/// Every look the game can show: the twelve months, the tutorial's, the coming-soon page's and the special ones.
std::vector<Asset<LevelSeasonalVisuals>> AllLooks(const LevelPackRegistry& registry) {
    std::vector<Asset<LevelSeasonalVisuals>> looks;
    for (const LevelPack& pack : registry.levelPacks) {
        looks.push_back(pack.seasonalVisuals);
    }
    looks.push_back(registry.levelPackTutorial.seasonalVisuals);
    looks.push_back(registry.comingSoonVisuals);
    looks.insert(looks.end(), registry.specialVisuals.begin(), registry.specialVisuals.end());
    return looks;
}

// A look that leaves a picture out silently borrows the one shown before, so each must name its own.
TEST_F(SeasonalLooksTest, EveryMonthAndPageHasPicturesSceneryAndWeatherOfItsOwn) {
    const auto registry = Resources::Load<LevelPackRegistry>();
    const auto weather = Resources::Load<BackgroundWeatherConfig>();
    // One set serves every kind of picture, so a name used as a background in one look and as a
    // transition in another also counts as shared.
    std::set<std::string> seen;
    const auto expectOwn = [&](const std::string& look, const std::string& what, const std::string& name) {
        EXPECT_FALSE(name.empty()) << look << " has no " << what;
        // An empty name is reported once, by the line above, and never enters the set; otherwise
        // the second gap would be reported as a shared picture.
        EXPECT_TRUE(name.empty() || seen.insert(name).second) << look << " shares its " << what << " " << name;
    };

    const auto looks = AllLooks(*registry);
    // Adding or removing a look means changing this count.
    ASSERT_EQ(looks.size(), 15u);
    for (const Asset<LevelSeasonalVisuals>& look : looks) {
        const std::string& id = look->visualsId;
        expectOwn(id, "background", look->menuBackgroundSpritePath.Name());
        expectOwn(id, "golden background", look->menuBackgroundGoldenSpritePath.Name());
        expectOwn(id, "transition", look->fullscreenTransitionPath.Name());
        expectOwn(id, "notepad scenery", look->notepadEnvironmentPath.Name());
        expectOwn(id, "featured picture", look->featuredElementSpritePath.Name());
        const SeasonalDoodlesConfig& doodles = *look->doodlesConfig;
        // Has to stop the test, because the next line reads the first top sprite. Only that sprite
        // is compared between looks, so the other doodles may be shared.
        ASSERT_FALSE(doodles.topSprites.empty() || doodles.bottomSprites.empty() || doodles.sideSprites.empty()) << id;
        expectOwn(id, "doodles", doodles.topSprites.front().Name());
        EXPECT_TRUE(weather->byPicture.contains(look->menuBackgroundSpritePath.Name())) << id << " has no weather";
        EXPECT_TRUE(weather->byPicture.contains(look->menuBackgroundGoldenSpritePath.Name())) << id;
        // Sounds need only be present. They are not passed to expectOwn, so looks may share them.
        EXPECT_TRUE(look->menuMusicAudioClipPath && look->gameMusicAudioClipPath && look->menuAmbientAudioClipPath)
            << id;
    }
}

}  // namespace
}  // namespace Tandwick
