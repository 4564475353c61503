/*
 * Lays small levels, written as JSON, on a card of fixed size and checks which pictures the
 * miniature draws, where they land and what survives a redraw or a store and reload. Show draws a
 * level at a known scale, and Count and First look into the parts that the elements last drew.
 * Some tests call Init directly to get the card's own framing; others go through the generator,
 * which loads, regenerates, resets and writes out a miniature. Card positions are measured from
 * the middle of the area, with y pointing up.
 */
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GlumphPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/LevelPreviewGenerator.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

/// A card's notepad area, 760 x 975, and levels to lay on it.
class LevelMiniatureTest : public GameTest {
protected:
    LevelMiniatureTest() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        canvas.RequireRect();
        SceneObject& card = SceneObject::Create("Card", canvas);
        card.RequireRect().SetSize({760, 1200});
        m_elements = Template<LevelPreviewElements>("MainMenu/Miniature").Instantiate(card);
        // The generator is not handed the elements, yet tests read m_elements after driving it, so
        // both must work on the one miniature under this card.
        m_generator = card.Add<LevelPreviewGenerator>();
    }

    /// A 20 x 36 level with these objects.
    static Template<LevelInfo> Level(std::string_view objects, std::string_view more = "") {
        // The second argument lands after the overrides object, at the top level, so text given
        // there has to begin with a comma.
        const JsonDocument document(
            fmt::format(R"({{"template": "Gameplay/Level", "overrides": {{"Objects": {{"children": [{}]}}}}{}}})",
                        objects, more),
            JsonStyle::Authored, "level");
        return Template<LevelInfo>(std::make_shared<ObjectTree>(document.Root(), "Level"));
    }

    /// Shows the level at 38 card units to a level unit, with the level's middle in the area's, and the given margins.
    void Show(const Template<LevelInfo>& level, float margin = 0) {
        m_levels.push_back(level);
        // Init already draws once with framing of its own, as the tests that call it alone rely
        // on. Generate draws again at the fixed scale and has to replace those pictures, or the
        // counts would come out too high.
        m_elements->Init(level, false);
        m_elements->Generate(
            {.scale = 1, .cullingLeft = margin, .cullingRight = margin, .cullingTop = margin, .cullingBottom = margin});
    }

    int Count(std::string_view picture) const {
        const auto& pictures = m_elements->parts().pictures;
        return static_cast<int>(std::ranges::count(pictures, fmt::format("MainMenu/Pictures/{}", picture),
                                                   &MiniatureParts::Picture::templateName));
    }

    // At least one such picture must exist, since the result of the search is dereferenced. Fetch
    // it again after a redraw.
    SceneObject& First(std::string_view picture) const {
        const auto& pictures = m_elements->parts().pictures;
        return std::ranges::find(pictures, fmt::format("MainMenu/Pictures/{}", picture),
                                 &MiniatureParts::Picture::templateName)
            ->preview->Object();
    }

    Ref<LevelPreviewElements> m_elements;
    Ref<LevelPreviewGenerator> m_generator;
    std::vector<Template<LevelInfo>> m_levels;
};

TEST_F(LevelMiniatureTest, DrawsWhatLiesWithinTheMarginsAndOnThem) {
    // The area is 380 wide on either side of its middle, and 487.5 high.
    Show(Level(R"({"template": "Elements/Star", "position": [10, 0]},
                  {"template": "Elements/Star", "position": [10.1, 0]},
                  {"template": "Elements/Star", "position": [-10, 12.5]},
                  {"template": "Elements/Bubble", "position": [0, 12.9]})"));
    // At 38 units, x 10 lands exactly on the edge at 380 and is kept, while 10.1 gives 383.8 and
    // is dropped. The third star, at 12.5 * 38 = 475, is within 487.5, and the bubble at 490.2 is
    // just outside.
    EXPECT_EQ(Count("Star"), 2);
    EXPECT_EQ(Count("Bubble"), 0);
    EXPECT_EQ(First("Star").LocalPosition2D(), Vec2(380, 0));
}

TEST_F(LevelMiniatureTest, DrawsWaterUnlessItIsBelowTheBottom) {
    Show(Level(R"({"template": "Elements/Water", "position": [0, -14]})"), 100);
    EXPECT_EQ(Count("Water"), 0);
    // This water is 1140 to the right and 646 up, outside the area both ways, and is still drawn.
    // The first, at -532, lies below the bottom at -487.5 and is not.
    Show(Level(R"({"template": "Elements/Water", "position": [30, 17]})"), 100);
    EXPECT_EQ(Count("Water"), 1);
}

TEST_F(LevelMiniatureTest, DrawsTodaysLevelWholeAboveTheBadgesAtTheFootOfTheCard) {
    // The mascot near the foot of the level, where today's card has its badges, and the puzzle's start at its top.
    const Template<LevelInfo> level = Level(R"({"template": "Elements/Glumph", "position": [0, -16]},
                                               {"template": "Elements/Hook", "position": [0, 15]})");
    m_elements->Init(level, false);
    const float otherDay = First("Glumph").LocalPosition2D().y;
    m_elements->Init(level, true);
    ASSERT_EQ(Count("Glumph"), 1);
    EXPECT_EQ(Count("Hook"), 1);
    // Half of 975 is 487.5, so the foot is at -487.5 and the badges reach up to -247.5.
    const float bottom = -975.0f / 2;
    const float badgesTop = bottom + 240;
    const float glumph = First("Glumph").LocalPosition2D().y;
    EXPECT_GT(glumph, badgesTop) << "his middle clears the badges";
    EXPECT_GT(glumph, otherDay + 100);
    EXPECT_LT(First("Hook").LocalPosition2D().y, 975.0f / 2);
}

TEST_F(LevelMiniatureTest, DimsWhatATriggerWakesAndDrawsItOnce) {
    Show(Level(R"({"template": "Elements/LockedBouncer", "name": "Late", "position": [2, 2]},
                  {"template": "Elements/TriggerZone", "position": [-2, 2], "TriggerZone": {"targets": ["Late"]}},
                  {"template": "Elements/TriggerZone", "position": [-4, 2], "TriggerZone": {"targets": ["Late"]}})"));
    EXPECT_EQ(Count("Trigger"), 2);
    // Both zones name the same bouncer, so a picture for each mention would give two.
    ASSERT_EQ(Count("Bouncer"), 1);
    for (const Ref<Graphic>& graphic : First("Bouncer").GetAllInChildren<Graphic>()) {
        EXPECT_LT(graphic->color.a, 1.0f);
    }
}

TEST_F(LevelMiniatureTest, RingsAWaitingHookEvenWithoutReach) {
    Show(Level(R"({"template": "Elements/GrabbingHook", "position": [0, 5], "GrabbingHook": {"radius": 0}},
                  {"template": "Elements/Hook", "position": [3, 5]})"));
    EXPECT_EQ(Count("GrabbingHook"), 1);
    // The grabbing hook adds a plain hook picture besides its ring, which with the ordinary hook
    // makes two.
    EXPECT_EQ(Count("Hook"), 2);
}

TEST_F(LevelMiniatureTest, DrawsARunTimeSwitchButtonWhereTheLevelPutsItsSwitcher) {
    m_elements->Init(Level(R"({"template": "Elements/GravitySwitcher", "position": [4, -6]},
                              {"template": "Elements/ObjectsAttractor", "position": [-3, 5]})"),
                     false);
    // Away from the level's origin, by the card units of a level unit.
    const Vec2 gravity = m_elements->gravitySwitchPosition();
    const Vec2 attractor = m_elements->attractorSwitchPosition();
    // Init picks the scale itself, so it is worked out from one coordinate and the other three are
    // held to it. The lower bound rules out 0, with which those three would pass for buttons left
    // at the origin.
    const float scale = gravity.x / 4;
    EXPECT_GT(scale, 10);
    EXPECT_NEAR(gravity.y, -6 * scale, 1e-3f);
    EXPECT_NEAR(attractor.x, -3 * scale, 1e-3f);
    EXPECT_NEAR(attractor.y, 5 * scale, 1e-3f);
}

TEST_F(LevelMiniatureTest, KeepsAMovedSwitchButtonWhereItWasPut) {
    const Template<LevelInfo> level = Level(R"({"template": "Elements/GravitySwitcher"})");
    m_generator->LoadLevel(level, "Level");
    ASSERT_EQ(Count("GravityButton"), 1);
    First("GravityButton").SetLocalPosition(Vec2(120, -200));
    // The level's switcher knows nothing of (120, -200), so the place has to be carried over from
    // the moved picture to the new drawing.
    m_generator->Regenerate();
    EXPECT_EQ(First("GravityButton").LocalPosition2D(), Vec2(120, -200));
    EXPECT_TRUE(m_generator->IsLevelLoaded());
    m_generator->Reset();
    EXPECT_FALSE(m_generator->IsLevelLoaded());
}

TEST_F(LevelMiniatureTest, StoresAMiniatureThatCardsShowAsItWas) {
    const std::string objects = R"({"template": "Elements/Hook", "name": "Pin", "position": [0, 12]},
        {"template": "Elements/Candy", "position": [0, 6]},
        {"template": "Elements/Rope", "Rope": {"from": "Pin", "to": "Candy"}},
        {"template": "Elements/Star", "position": [2, 2]},
        {"template": "Elements/Glumph", "position": [0, -10]})";
    m_generator->LoadLevel(Level(objects), "Level");
    m_generator->generationParameters().showStars = false;
    m_generator->Regenerate();
    // The pictures of the first drawing are gone, though they are freed only at the end of the frame.
    const std::size_t pictures = m_elements->currentPreview()->Object().Children().size();
    const Vec2 hook = First("Hook").LocalPosition2D();

    const JsonDocument document(m_generator->WriteMiniature(), JsonStyle::Authored, "miniature");
    const Template<> stored(std::make_shared<ObjectTree>(document.Root(), "Miniature"));
    Template<LevelInfo> level = Level(objects);
    // The template gives const access, hence the cast. The stored miniature has to be in place
    // before Init, which then shows it.
    const_cast<LevelInfo&>(*level).metadata.levelPreviewTemplate = stored;

    m_elements->Init(level, true);
    SceneObject& shown = m_elements->currentPreview()->Object();
    // The child count matches although the mascot is not found below: he stays in the miniature
    // but hidden, so the same stored template can show him on other days.
    EXPECT_EQ(shown.Children().size(), pictures);
    EXPECT_FALSE(m_elements->generationParameters().showStars);
    EXPECT_FALSE(shown.GetInChildren<GlumphPreview>()) << "hidden on today's card";
    EXPECT_EQ(shown.Find("Hook")->LocalPosition2D(), hook);
    m_elements->Init(level, false);
    EXPECT_TRUE(m_elements->currentPreview()->Object().GetInChildren<GlumphPreview>());
}

}  // namespace
}  // namespace Tandwick
