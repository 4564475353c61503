/*
 * Checks how the pictures of the active month are loaded, announced, cached and dropped. The
 * fixture records the name of each menu background announced, and the tests switch months, either
 * at once or over a few frames, and compare that record. The last test covers the featured
 * pictures, which have a default to fall back on.
 */
#include "Game/Levels/FeaturedElementsResources.h"
#include "Game/Levels/MonthlyContext/MonthlyContextDefault.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

class MonthlyContextTest : public GameTest {
protected:
    // Listens before a test switches any month, so the record is complete. The scope given to the
    // connection is declared after the list the handler writes to, and is therefore destroyed
    // before it.
    MonthlyContextTest() {
        context.menuBackground().onResourceUpdated.Connect(
            m_scope, [this](const Asset<Sprite>& sprite) { announced.push_back(sprite.Name()); });
    }

    static Asset<LevelSeasonalVisuals> Month(const std::string& background) {
        const auto visuals = std::make_shared<LevelSeasonalVisuals>();
        visuals->menuBackgroundSpritePath = Asset<Sprite>(background);
        return visuals;
    }

    IMonthlyContext& context = MonthlyContextDefault::CreatePersistent();
    std::vector<std::string> announced;

private:
    Scope m_scope;
};

TEST_F(MonthlyContextTest, OnlyTheMonthAskedForLastIsShown) {
    context.SetActiveVisuals(Month("Ui/Card"));
    context.SetActiveVisuals(Month("Ui/Page"));
    EXPECT_TRUE(context.IsLoadingSomething());
    RunFrames(2);
    EXPECT_FALSE(context.IsLoadingSomething());
    EXPECT_THAT(announced, ElementsAre("Ui/Page"));

    // The other was cached on the way, and a month whose picture is missing leaves what is there.
    context.SetActiveVisuals(Month("Ui/Card"));
    context.SetActiveVisuals(Month("Nowhere"), /*sync=*/true);
    // No frame has run since the card was asked for again, so its announcement can only have come
    // from the cache.
    EXPECT_THAT(announced, ElementsAre("Ui/Page", "Ui/Card"));
    EXPECT_EQ(context.menuBackground().cachedResource().Name(), "Ui/Card");
}

TEST_F(MonthlyContextTest, KeepsThePreloadedAndTheTwoLatest) {
    context.PreloadVisuals(Month("Ui/Tape"), /*sync=*/true);
    // The second use of the card makes it recent again. When the pill arrives, the card and the
    // pill are the two latest and the tape is kept as preloaded, which leaves only the page to
    // unload.
    for (const char* name : {"Ui/Tape", "Ui/Card", "Ui/Page", "Ui/Card", "Ui/Pill"}) {
        context.SetActiveVisuals(Month(name), /*sync=*/true);
    }
    EXPECT_EQ(CountLogged("Unloading"), 1);
    EXPECT_TRUE(Logged("Unloading: 'Ui/Page'"));
}

TEST_F(MonthlyContextTest, HoldsAnnouncementsBackOnRequest) {
    context.menuBackground().SetUpdatesEnabled(false);
    context.SetActiveVisuals(Month("Ui/Card"), /*sync=*/true);
    context.SetActiveVisuals(Month("Ui/Page"), /*sync=*/true);
    context.menuBackground().SetUpdatesEnabled(true);
    context.menuBackground().SetUpdatesEnabled(true);
    // Of the two changes made while updates were off, only the last is announced, and enabling
    // them a second time repeats nothing.
    EXPECT_THAT(announced, ElementsAre("Ui/Page"));
}

TEST_F(MonthlyContextTest, AMissingFeaturedPictureGivesWayToTheDefault) {
    auto& pictures =
        *Spawn(R"({"FeaturedElementsResources": {"defaultResourcePath": "Ui/Card"}})").Get<FeaturedElementsResources>();
    EXPECT_EQ(Finish(pictures.GetSprite("Ui/Page")).Name(), "Ui/Page");
    EXPECT_EQ(Finish(pictures.GetSprite(" ")).Name(), "Ui/Card");
    EXPECT_EQ(Finish(pictures.GetSprite("Nowhere")).Name(), "Ui/Card");
    // A blank name goes to the default without counting as a failure, so only the missing picture
    // is logged.
    EXPECT_EQ(CountLogged("Failed to load sprite"), 1);

    EXPECT_TRUE(pictures.GetSprite("Ui/Page").IsDone());
    pictures.TryUnload();
    EXPECT_FALSE(pictures.GetSprite("Ui/Page").IsDone());
}

}  // namespace
}  // namespace Tandwick
