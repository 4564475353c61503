/*
 * Checks the path from a level sketch in JSON to scene objects, and from those back to level text.
 * ReadLevelSketch() turns the text into an ImportedLevel along with notes on what it left out, and
 * LevelImport::CreateLevel() builds elements from that in the scene's level. Most tests go through
 * the fixture's Import(), then look the elements up by name in the objects container, where a
 * further element of a kind gets a number, as in "Rope2".
 */
#include <list>

#include "Engine/Scene/ObjectWriter.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Levels/LevelImport/LevelImport.h"
#include "Game/Levels/LevelImport/LevelSketchReader.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/CircularMover/CircularMovingObject.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingChildElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/Logic/MovingObject.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

/// A 2000 x 3600 sketch, which is a 20 x 36 level, with these objects in its one layer.
ImportedLevel Sketch(std::string_view objects, std::string_view path = "Sketches/pack/level7.sketch") {
    return ReadLevelSketch(
        fmt::format(R"({{"map": {{"width": 2000, "height": 3600}}, "layers": [{{"name": "Level", "objects": [{}]}}]}})",
                    objects),
        std::string(path));
}

// The candy stands at the sketch's middle column, 1000 down; the hook distances in the tests below
// are measured from there.
constexpr std::string_view kCandyAndGlumph =
    R"({"kind": "candy", "position": [1000, 1000]}, {"kind": "glumph", "position": [1000, 3100]})";

class LevelImporting : public LevelTest {
protected:
    LevelImporting() {
        // Gives the imports a level to fill, which CreateLevel() reuses when it is told not to
        // clean up.
        LoadObjects("");
        m_import = SceneObject::Create("Import").Add<LevelImport>();
    }

    LevelInfo& Import(const ImportedLevel& level) { return m_import->CreateLevel(level, false); }
    // Puts a candy and a glumph before the given objects, so the text must hold at least one
    // object or the list would end in a comma. The sketch is kept in a list, whose elements stay
    // at their addresses as it grows, so a reference into an earlier sketch remains valid through
    // the test.
    LevelInfo& Import(std::string_view objects) {
        m_sketches.push_back(Sketch(fmt::format("{}, {}", kCandyAndGlumph, objects)));
        return Import(m_sketches.back());
    }

    std::vector<Ref<SceneObject>> Elements() const { return Level().objectsContainer->Children(); }
    // Dereferences what it finds, so the name must exist; to check that an element is absent, ask
    // the container's Find() directly.
    SceneObject& Element(std::string_view name) const { return *Level().objectsContainer->Find(name); }

    Ref<LevelImport> m_import;
    std::list<ImportedLevel> m_sketches;
};

TEST_F(LevelImporting, ConvertsSketchUnitsToLevelUnits) {
    const ImportedLevel level = Sketch(kCandyAndGlumph);
    Import(level);
    // One level unit is 100 sketch units, the origin moves from the top left corner to the centre,
    // and y turns upwards: 1000 down becomes 18 - 10 = 8, and 3100 becomes 18 - 31 = -13.
    EXPECT_EQ(Element("Candy").LocalPosition(), Vec3(0, 8, 0));
    EXPECT_EQ(Element("Glumph").LocalPosition(), Vec3(0, -13, 0));
    EXPECT_FLOAT_EQ(m_import->ProcessRopeLength(100), 3.0f);
    // The reader stores -1 for a length that the sketch does not give, and such a rope still gets
    // a usable length.
    EXPECT_FLOAT_EQ(m_import->ProcessRopeLength(-1), 1.5f);
    // An offset is scaled and flipped but not moved to the centre, unlike a position.
    EXPECT_EQ(m_import->ProcessOffset({100, 50}), Vec2(1, -0.5f));
}

TEST_F(LevelImporting, ReadsTheSketchAndNotesWhatItLeavesOut) {
    const ImportedLevel level = ReadLevelSketch(
        R"({"map": {"width": 2000, "height": 3600}, "author": "Rook", "layers": [
              {"name": "Guides", "visible": false, "objects": [{"kind": "star", "position": [0, 0]}]},
              {"name": "Level", "objects": [
                {"kind": "hook", "position": [5, 6], "radius": 50, "label": "top", "opacity": 0.5, "glow": 2},
                {"kind": "star", "position": [7, 8], "scale": 1},
                {"kind": "cloud"}, {"kind": "water", "level": 900}, {"kind": "water", "level": 1000},
                {"kind": "roboHand", "position": [1, 2], "length": 300,
                 "nextSegments": [{"length": 200, "rotatable": true}]}]}]})",
        "Sketches/pack/level7.sketch");
    EXPECT_EQ(level.mapSize, Vec2(2000, 3600));
    ASSERT_EQ(level.hooks.size(), 1u);
    EXPECT_EQ(level.hooks[0].position, Vec2(5, 6));
    EXPECT_EQ(level.hooks[0].radius, 50);
    EXPECT_EQ(level.hooks[0].length, -1);
    // The hidden layer is skipped whole, so its star is not counted here.
    EXPECT_EQ(level.stars.size(), 1u);
    EXPECT_EQ(level.water->level, 900);
    EXPECT_TRUE(level.roboHands.at(0).nextSegments.at(0).rotatable);
    EXPECT_EQ(level.ignoredNodes, std::set<std::string>{"author"});
    EXPECT_EQ(level.ignoredLayers, std::set<std::string>{"Guides"});
    EXPECT_EQ(level.ignoredObjects, (std::set<std::string>{"cloud", "water (a second one)"}));
    // An attribute the reader does not know goes here, while a known one that is not carried over,
    // such as opacity, is noted below when it differs from its default. The star's scale of 1
    // therefore leaves no note.
    EXPECT_EQ(level.ignoredAttributes, std::set<std::string>{"hook.glow"});
    EXPECT_EQ(level.nonDefaultAttributes, std::set<std::string>{"hook.opacity"});
    EXPECT_TRUE(level.hasWarnings());
    // A missing mascot or candy is listed and the level still returned, whereas a sketch without a
    // map, as in the last check, throws.
    EXPECT_EQ(level.Errors(),
              (std::vector<std::string>{"it has no mascot", "it has no candy, and no lantern that brings one"}));
    EXPECT_THROW(ReadLevelSketch(R"({"layers": []})", "broken.sketch"), DataError);
}

TEST_F(LevelImporting, TiesRopesOrGivesReachByTheCandysDistance) {
    // The first hook has no radius and gets its rope at a distance of 500. The other two have a
    // reach of 50, and the candy's distance decides between a rope and a grabbing hook.
    Import(R"({"kind": "hook", "position": [1000, 500], "length": 100},
              {"kind": "hook", "position": [1000, 1060], "radius": 50, "length": 300},
              {"kind": "hook", "position": [1000, 1030], "radius": 50})");
    const Rope& rope = *Element("Rope").Get<Rope>();
    EXPECT_EQ(rope.OtherEnd(Element("Hook")).Get(), &Element("Candy"));
    EXPECT_FLOAT_EQ(rope.CustomRopeLength(), 3.0f);
    // 60 away is beyond a reach of 50; 30 away is within it, and gets a rope.
    const GrabbingHook& reach = *Element("GrabbingHook").Get<GrabbingHook>();
    EXPECT_TRUE(reach.IsEnabled());
    EXPECT_FLOAT_EQ(reach.radius(), 1.5f);
    EXPECT_FLOAT_EQ(reach.length(), 4.5f);
    EXPECT_TRUE(Element("Rope2").Get<Rope>());
}

TEST_F(LevelImporting, FallsBackToAnyCandyAndStopsWithoutOne) {
    Import(R"({"kind": "hook", "position": [1000, 500], "targetCandy": "LeftPiece"})");
    // A named candy that is not there costs a log entry, not the import: the rope is tied to the
    // candy that the level has.
    EXPECT_TRUE(Logged("Can't find candy of type 'LeftPiece'. Trying to find any candy..."));
    EXPECT_TRUE(Element("Rope").Get<Rope>()->IsValid());

    const ImportedLevel candyless = Sketch(
        R"({"kind": "glumph", "position": [0, 0]}, {"kind": "ropeGun", "position": [500, 500]}, {"kind": "hook"})");
    EXPECT_THROW(m_import->CreateLevel(candyless, true), std::runtime_error);
    // What was made before the hook stays, for the author to see where it stopped.
    const Ref<LevelInfo> stopped = SceneManager::Get().FindFirst<LevelInfo>();
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->objectsContainer->Find("RopeGun"));
}

TEST_F(LevelImporting, BringsTheLanternsCandyOnlyIntoALevelWithout) {
    // Goes round Import(), which would add a candy of its own. Both lanterns ask for one, but
    // after the first has brought it the level is no longer without, so no "Candy2" appears. It
    // lies at the first lantern's place, 18 - 9 = 9 up.
    m_sketches.push_back(Sketch(R"({"kind": "glumph"}, {"kind": "lantern", "position": [1000, 900], "withCandy": true},
                                   {"kind": "lantern", "withCandy": true})"));
    Import(m_sketches.back());
    ASSERT_TRUE(Level().objectsContainer->Find("Candy"));
    EXPECT_FALSE(Level().objectsContainer->Find("Candy2"));
    EXPECT_EQ(Element("Candy").LocalPosition2D(), Vec2(0, 9));
}

TEST_F(LevelImporting, GivesMoversOnlyToWhatCanMove) {
    Import(R"({"kind": "star", "position": [1000, 1000], "movementPath": [[100, 0], [100, 100]], "movementSpeed": 50},
              {"kind": "star", "movementPath": [[100, 0]]},
              {"kind": "star", "movementRadius": 200, "movementSpeed": 100, "movementClockwise": true},
              {"kind": "star", "rotationSpeed": -90},
              {"kind": "spike", "size": 2, "movementPath": [[100, 0]]},
              {"kind": "water", "level": 500, "speed": 0.005},
              {"kind": "bouncer", "size": 3})");
    const std::vector<MovingObject::Node>& path = Element("Star").Get<MovingObject>()->originalMovementNodes();
    ASSERT_EQ(path.size(), 2u);
    // Path points are offsets from the star, so [100, 100] becomes (1, -1) wherever the star
    // stands. Each leg is 100 long, which at a speed of 50 takes 2 seconds.
    EXPECT_EQ(path[1].position, Vec2(1, -1));
    EXPECT_FLOAT_EQ(path[0].duration, 2.0f);
    EXPECT_FLOAT_EQ(path[1].duration, 2.0f);
    // A path without a speed would take for ever.
    EXPECT_FALSE(Element("Star2").Get<MovingObject>());
    EXPECT_FALSE(Element("Spikes5").Get<MovingObject>());
    EXPECT_TRUE(Element("Star3").Get<CircularMovingObject>());
    // Turning on the spot uses the circular mover too, with no radius in the sketch.
    EXPECT_TRUE(Element("Star4").Get<CircularMovingObject>()->forceLook());
    // A speed as small as 0.005 counts as standing still.
    EXPECT_FALSE(Element("Water").Get<Water>()->isMoving());
    EXPECT_NEAR(Element("Water").LocalPosition().y, -13.75f, 1e-5f);
    EXPECT_TRUE(Logged("Invalid bouncer size: '3'!"));
    // A size that does not exist is logged, and a bouncer is made all the same.
    EXPECT_TRUE(Level().objectsContainer->Find("Bouncer"));
}

TEST_F(LevelImporting, LetsRecordsCarryWhatLiesOnThem) {
    // The bubble is 100 from the record's centre, the plain hook 200 and the rail's hook about
    // 141, so these are carried; the pump in the corner is far outside.
    Import(R"({"kind": "rotatedCircle", "position": [1000, 1500], "size": 400, "oneHandle": true},
              {"kind": "bubble", "position": [1100, 1500]}, {"kind": "hook", "position": [1000, 1300]},
              {"kind": "hook", "position": [900, 1600], "moveLength": 200}, {"kind": "pump", "position": [0, 0]})");
    EXPECT_TRUE(Element("Bubble").Get<RotatingChildElement>());
    EXPECT_TRUE(Element("Hook").Get<RotatingChildElement>());
    EXPECT_FALSE(Element("Pump").Get<RotatingChildElement>());
    // The record carries a rail's hook, and leaves the rail where it is.
    EXPECT_FALSE(Element("SliderWithHook").Get<RotatingChildElement>());
    EXPECT_TRUE(Element("SliderWithHook").Find("Rider")->Get<RotatingChildElement>());
    EXPECT_FLOAT_EQ(Element("RotatingRecord").LocalScale().x, 2.6f);
}

TEST_F(LevelImporting, NamesAnAutoNamedRootAfterAllItsImports) {
    const ImportedLevel first = Sketch(kCandyAndGlumph, "Sketches/pack/level7.sketch");
    const ImportedLevel second = Sketch(kCandyAndGlumph, "Sketches/pack/level8.json");
    LevelInfo& level = m_import->CreateLevel(first, true);
    // The name joins the sketch's folder and its file name without the extension.
    EXPECT_EQ(level.Object().Name(), "pack_level7");
    EXPECT_EQ(level.size, Vec2(20, 36));
    // With the name that its own metadata suggests, the root passes for auto-named, so the second
    // import, which keeps the first one's level, may rename it after both.
    level.Object().SetName(level.metadata.GetSuggestedTemplateName());
    EXPECT_EQ(m_import->CreateLevel(second, false).Object().Name(), "pack_level7__pack_level8");
}

TEST_F(LevelImporting, GivesARootItMakesWithoutCleaningUpItsContainers) {
    // Takes the fixture's level away and lets a frame pass, so the importer finds no root to fill
    // and has to make one with its four containers.
    Level().Object().Destroy();
    RunFrame();
    const ImportedLevel sketch = Sketch(kCandyAndGlumph);
    LevelInfo& level = m_import->CreateLevel(sketch, false);
    EXPECT_EQ(level.Object().Name(), "pack_level7");
    ASSERT_TRUE(level.objectsContainer && level.backgroundContainer && level.doodlesContainer && level.hintsContainer);
    EXPECT_EQ(level.objectsContainer->ChildCount(), 2);
}

TEST_F(LevelImporting, FitsTheMaskAndLaysTheTestBackgroundUnderTheLevel) {
    SceneObject& tool = Spawn(R"({"children": [{"name": "Mask", "position": [4, 4]},
                                               {"name": "Import", "LevelImport": {"mask": "Mask"}}]})");
    const ImportedLevel level = Sketch(kCandyAndGlumph);
    tool.Find("Import")->Get<LevelImport>()->CreateLevel(level, false);
    EXPECT_EQ(tool.Find("Mask")->Position(), Vec3(0));
    // The mask's scale is a tenth of the 20 x 36 level and lies along x and z, while the
    // background below takes the full size along x and y.
    EXPECT_EQ(tool.Find("Mask")->LocalScale(), Vec3(2, 1, 3.6f));
    const std::vector<Ref<SceneObject>> background = Level().backgroundContainer->Children();
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0]->LocalScale(), Vec3(20, 36, 1));
}

TEST_F(LevelImporting, WritesALevelThatLoadsAsItWasBuilt) {
    LevelInfo& level = Import(R"({"kind": "hook", "position": [500, 500], "length": 700},
                                 {"kind": "teleport", "position": [300, 300], "group": 1, "angle": 90},
                                 {"kind": "roboHand", "position": [1500, 2000], "length": 300,
                                  "nextSegments": [{"length": 300, "angle": 90}]})");
    // The root is written under the level's own template, and the other objects under the template
    // that the importer names for them. The text is then parsed and built into a second tree, so
    // the checks compare a loaded level with the one in the scene.
    const std::string text = WriteObjects(level.Object(), [&](const SceneObject& object) {
        return &object == &level.Object() ? std::string("Gameplay/Level") : m_import->TemplateOf(object);
    });
    const JsonDocument document(text, JsonStyle::Authored, "written");
    const ObjectTree written(document.Root(), "Level");
    const LevelInfo& loaded = *written.Root().Get<LevelInfo>();
    EXPECT_EQ(loaded.objectsContainer->ChildCount(), level.objectsContainer->ChildCount());
    const Rope& rope = *loaded.objectsContainer->Find("Rope")->Get<Rope>();
    EXPECT_EQ(rope.CustomRopeLength(), 9.0f);
    EXPECT_EQ(loaded.objectsContainer->Find("Teleport")->LocalAngle(), 90.0f);
    // The rope's end is written as the hook's name, so element names have to stay distinct for the
    // link to be found on loading.
    EXPECT_NE(text.find(R"("from": "Hook")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("template": "Elements/RoboHand")"), std::string::npos) << text;
    EXPECT_EQ(text.find("CandyDeathArea"), std::string::npos) << "what the template has is left to it";
}

}  // namespace
}  // namespace Tandwick
