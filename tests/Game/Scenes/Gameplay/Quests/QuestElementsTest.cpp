/*
 * Checks the quest collectibles that appear beside the stars of a level: where they are placed,
 * when the candy picks them up, how each kind moves or vanishes, and what the quest keeps after a
 * win or a restart. A test chooses the kind, loads a level, and then places a manager, which
 * creates the elements. The candy is pinned, so it touches only what the test moves it to. Time
 * passes in frames or, where the exact step matters, in single physics steps. The last tests cover
 * the quest slider's text and animation without a level.
 */
#include "Engine/Data/EnumNames.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/TextElement.h"
#include "Game/Events/Quests/QuestReach.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelStartReason.h"
#include "Game/Play/LevelCompletion.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Game/Scenes/Gameplay/Notifications/QuestItemCollectedNotification.h"
#include "Game/Scenes/Gameplay/Quests/OrbitingQuestElement.h"
#include "Game/Scenes/Gameplay/Quests/QuestGameplayManager.h"
#include "Game/Scenes/Gameplay/Quests/VanishingQuestElement.h"
#include "Game/Scenes/Gameplay/Quests/WatermelonQuestElement.h"
#include "Game/Scenes/Menu/QuestScreen/QuestSliderView.h"
#include "Modules/EventBus/EventBus.h"
#include "Support/LevelSandbox.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {
namespace {

/// Four stars with room around them, a fifth in a bubble, a sixth that circles, and the candy held far away.
constexpr std::string_view kStars = R"(
    { "template": "Elements/Star", "position": [-5, 10] }, { "template": "Elements/Star", "position": [5, 10] },
    { "template": "Elements/Star", "position": [-5, -2] }, { "template": "Elements/Star", "position": [5, -2] },
    { "template": "Elements/Star", "position": [0, -10] }, { "template": "Elements/Bubble", "position": [0, -10.5] },
    { "template": "Elements/Star", "position": [0, 4], "CircularMovingObject": { "radius": 2 } },
    { "template": "Elements/Candy", "position": [8, -16] })";

}  // namespace

/// The quest's collectibles in a level on a bare page, on a day of the quest.
class QuestElementsTest : public LiveEventTest {
protected:
    // Takes settings so that a derived fixture can change how the runtime draws.
    explicit QuestElementsTest(RuntimeSettings settings = {}) : LiveEventTest(settings) {}

    // Wraps the objects as children of a level's "Objects" and plays that level in the sandbox.
    // The list must contain a candy, since it is pinned here.
    LevelInfo& LoadObjects(std::string_view objects) {
        // Doubled braces are fmt's escape for literal ones; only the pair inside the square
        // brackets takes the objects.
        const JsonDocument document(
            fmt::format(R"({{"template": "Gameplay/Level", "overrides": {{"Objects": {{"children": [{}]}}}}}})",
                        objects),
            JsonStyle::Authored);
        const Template<LevelInfo> level(std::make_shared<ObjectTree>(document.Root(), "Level"));
        LevelInfo& info = Template<LevelSandbox>("LevelSandbox").Instantiate().Play(level);
        // The manager keys its elements by star id, so each star needs its own. The tests rely on
        // ids that follow the order of the JSON: in kStars 0 to 3 are the free stars, 4 is in the
        // bubble and 5 circles.
        int id = 0;
        for (Star& star : ObjectTracker::Get<Star>()) {
            star.starId = id++;
        }
        // Without the pin the candy would fall and could pick up elements by itself.
        Candy().materialPoint().SetPinned(true);
        return info;
    }

    /// Today's kind becomes this one, with the changes made.
    static QuestConfig UseKind(QuestElementTypeId kind, const std::function<void(QuestConfig&)>& change = {}) {
        auto config = std::make_shared<QuestsConfig>(Events().quest.config());
        QuestConfig& quest = *std::ranges::find(config->quests, kind, &QuestConfig::questId);
        // Calling an empty std::function throws, so the default is left out.
        if (change) {
            change(quest);
        }
        const QuestConfig result = quest;
        Events().InjectQuestsConfig(config);
        Stored().quest->Id = kind;
        return result;
    }

    // SetUp comes before Initialize, because it hands over the quest, the progress and the reports
    // that the manager works with. Each call creates a further manager and leaves earlier ones in
    // the scene.
    QuestGameplayManager& Place() {
        QuestGameplayManager& manager = SceneObject::Create("Quest").Add<QuestGameplayManager>();
        manager.SetUp(Events().quest, Services::Get<PlayerProgress>(), Reports());
        manager.Initialize();
        return manager;
    }

    // Inside this class the name Candy means this function, so the type has to be written with its
    // namespace.
    static Tandwick::Candy& Candy() { return *ObjectTracker::GetAny<Tandwick::Candy>(); }
    static void MoveCandyTo(Vec2 position) { Candy().materialPoint().PlaceAt(position); }

    // Looks through the whole scene and not at one manager's map, so elements left over from an
    // earlier try are counted too.
    static std::vector<Ref<QuestElement>> Elements() {
        std::vector<Ref<QuestElement>> elements;
        for (QuestElement& element : ObjectTracker::Get<QuestElement>()) {
            elements.emplace_back(element);
        }
        return elements;
    }

    // Adds the offset of the "Body" child to the element's place, since the body is what the candy
    // has to reach. An element without such a child counts as its own body.
    static Vec2 BodyOf(const QuestElement& element) {
        const Ref<SceneObject> body = element.Object().FindInChildren("Body");
        return element.Object().LocalPosition2D() + (body ? Vec2(body->LocalPosition()) : Vec2());
    }

    // Runs one frame for each physics step. Rounding keeps a quotient that falls just below a
    // whole number from losing a frame.
    void Seconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / PHYSICS_STEP_DELTA))); }
};

TEST_F(QuestElementsTest, EachFreeStarGetsOneUpToTheLevelsShareAndAnotherTryFindsThemInPlace) {
    UseKind(QuestElementTypeId::Apple);
    LoadObjects(kStars);
    QuestGameplayManager& manager = Place();

    std::map<int, Vec2> places;
    for (const auto& [starId, element] : manager.questElements()) {
        const Vec2 offset = BodyOf(*element) - Vec2(element->starCachedPosition());
        EXPECT_NEAR(Length(offset), 1.4f, 1e-4f);
        // The product of the two parts is zero only if one of them is, so the offset of 1.4 points
        // straight left, right, up or down.
        EXPECT_NEAR(std::abs(offset.x) * std::abs(offset.y), 0.0f, 1e-4f) << "along an axis";
        EXPECT_LT(starId, 4) << "the star in the bubble, or the one that circles";
        places[starId] = BodyOf(*element);
    }
    // Four stars qualify but only three elements are placed, so the limit comes from the kind's
    // share for a level.
    EXPECT_EQ(places.size(), 3u);

    // Another try must use the same stars and the same sides. The count over the whole scene shows
    // that the old elements are gone and not merely dropped from the map.
    manager.RecreateQuestElements();
    RunFrames(1);
    EXPECT_EQ(Elements().size(), 3u);
    for (const auto& [starId, element] : manager.questElements()) {
        EXPECT_EQ(BodyOf(*element), places.at(starId));
    }
}

TEST_F(QuestElementsTest, NoneIsPlacedWhereTheCandyAtRestWouldPickItUp) {
    // From the star, the candy reaches the places left, right and below; a circling kind's path, all four.
    constexpr std::string_view kStarOverCandy = R"(
        { "template": "Elements/Star", "position": [0, 0] }, { "template": "Elements/Candy", "position": [0, -2.5] })";
    UseKind(QuestElementTypeId::Apple);
    LoadObjects(kStarOverCandy);
    const QuestGameplayManager& manager = Place();
    ASSERT_EQ(manager.questElements().size(), 1u);
    // The candy rests 2.5 below the star and places are 1.4 away from it. Below is 1.1 from the
    // candy and the sides are about 2.87, while above is 3.9 and is the one left.
    EXPECT_EQ(manager.questElements().begin()->second->offsetDirection(), Vec3(0, 1, 0));
    Seconds(0.5f);
    EXPECT_EQ(manager.collectedCount(), 0);

    // A banana circles its star and so passes all four places, including those in the candy's
    // reach. Only the new manager's map is checked, as the apple's manager is still there.
    UseKind(QuestElementTypeId::Banana);
    EXPECT_TRUE(Place().questElements().empty());
}

TEST_F(QuestElementsTest, APickupCountsOnceEvenWithTwoStepsInAFrame) {
    UseKind(QuestElementTypeId::Apple);
    LoadObjects(kStars);
    const QuestGameplayManager& manager = Place();
    const auto& pickups = Collect<OnQuestElementCollected>();
    const Ref<QuestElement> apple = manager.questElements().begin()->second;

    MoveCandyTo(BodyOf(*apple));
    // Two steps without a frame between them: the apple is still there in the second, so it has to
    // remember that it was collected. The reference is empty only after the frame.
    StepOrder::StepAll(PHYSICS_STEP_DELTA);
    StepOrder::StepAll(PHYSICS_STEP_DELTA);
    RunFrames(1);

    EXPECT_EQ(pickups.size(), 1u);
    EXPECT_EQ(manager.collectedCount(), 1);
    EXPECT_FALSE(apple);
}

TEST_F(QuestElementsTest, EachPickupShowsTheRunsCountOnTheLevelsChip) {
    UseKind(QuestElementTypeId::Apple);
    LoadObjects(kStars);
    const JsonDocument notifications(
        R"({"GameplayNotificationManager": {"notificationContainer": ".", "config": "GameplayNotificationConfig"}})",
        JsonStyle::Authored);
    SceneObject& container =
        Template<GameplayNotificationManager>(std::make_shared<ObjectTree>(notifications.Root(), "Notifications"))
            .Instantiate()
            .Object();
    const QuestGameplayManager& manager = Place();
    std::vector<Ref<QuestElement>> apples;
    for (const auto& [starId, element] : manager.questElements()) {
        apples.push_back(element);
    }
    ASSERT_GE(apples.size(), 2u);

    // Gives an empty string while there is no chip or its label is hidden, so "nothing shown" can
    // be compared like a count.
    const auto count = [&] {
        const Ref<SceneObject> label = container.FindInChildren("Count");
        return label && label->IsActiveInHierarchy() ? label->Get<TextElement>()->text : std::string();
    };
    // A page without a level has no level id, so the run's count is what the quest holds already.
    const std::string total = std::to_string(Events().quest.GetItemsCollectedAtSequence("", 0));
    EXPECT_EQ(count(), "");
    MoveCandyTo(BodyOf(*apples[0]));
    Seconds(0.5f);
    EXPECT_EQ(count(), total);
    MoveCandyTo(BodyOf(*apples[1]));
    Seconds(0.5f);
    EXPECT_EQ(count(), total);
    EXPECT_EQ(container.GetAllInChildren<QuestItemCollectedNotification>().size(), 1u)
        << "the chip on show takes the second pickup";
}

TEST_F(QuestElementsTest, TheReachIsTheRadiusAndTheCollectorsOnXAndY) {
    UseKind(QuestElementTypeId::Apple, [](QuestConfig& apple) { apple.placing.collectionRadius = 0.3f; });
    LoadObjects(kStars);
    const QuestElement& apple = *Place().questElements().begin()->second;
    const Vec2 body = BodyOf(apple);
    // CheckCollectionDistance returns true when the collector is too far away. The offsets are
    // about 1.12 and 1.03 long, so the radius of 0.3 and the collector's own together must lie
    // between them.
    for (const auto& [offset, isTooFar] : {std::pair{Vec2(1.0f, 0.5f), true}, std::pair{Vec2(0.9f, 0.5f), false}}) {
        MoveCandyTo(body + offset);
        EXPECT_EQ(apple.CheckCollectionDistance(*Candy().Object().GetInChildren<StarCollector>(true)), isTooFar)
            << offset.x;
    }
}

TEST_F(QuestElementsTest, OneThatHasNotAppearedCannotBePickedUp) {
    UseKind(QuestElementTypeId::Orange, [](QuestConfig& orange) {
        orange.elementsPerLevel = 1;
        orange.vanish.appearWithDelay = true;
        orange.vanish.appearDelay = 1.0f;
    });
    LoadObjects(kStars);
    const QuestGameplayManager& manager = Place();
    const auto& orange = manager.questElements().begin()->second.As<VanishingQuestElement>();
    // The candy waits on the spot from the start, so only the delay of 1 s keeps the orange from
    // being collected: not yet after 0.9 s, but by 1.1 s.
    MoveCandyTo(BodyOf(*orange));

    Seconds(0.9f);
    EXPECT_EQ(manager.collectedCount(), 0);
    EXPECT_FALSE(orange->hasAppeared());
    Seconds(0.2f);
    EXPECT_EQ(manager.collectedCount(), 1);
}

TEST_F(QuestElementsTest, AJumpingBunchMovesToAnotherStarOnceItsLastGrapeIsGone) {
    UseKind(QuestElementTypeId::Grapes, [](QuestConfig& grapes) {
        grapes.elementsPerLevel = 1;
        // Equal minimum and maximum take the chance out of the countdown, so the jump can be
        // expected between 4.3 and 4.7 s.
        grapes.jump = {.startCooldownMinSec = 0.5f, .startCooldownMaxSec = 0.5f, .lifetimeOfEachElement = 1.0f};
    });
    LoadObjects(kStars);
    const QuestGameplayManager& manager = Place();
    const int firstStar = manager.questElements().begin()->first;

    // Four grapes grow in over 0.4 s, the countdown is 0.5 s, and each lives 1 s.
    Seconds(4.3f);
    EXPECT_EQ(manager.questElements().begin()->first, firstStar);
    Seconds(0.4f);
    ASSERT_EQ(manager.questElements().size(), 1u);
    EXPECT_NE(manager.questElements().begin()->first, firstStar);
}

TEST_F(QuestElementsTest, AWatermelonGoesRoundItsStarsAndIsOutOfReachWhileAway) {
    const QuestConfig melon = UseKind(QuestElementTypeId::Watermelon);
    LoadObjects(kStars);
    const QuestGameplayManager& manager = Place();
    // The stars of the round, in the order the watermelon visits them. At least two are needed to
    // see it move on.
    const std::vector<StarPlacementCache> round = manager.starPlacementCaches();
    ASSERT_GE(round.size(), 2u);
    // Looked up anew on each call, because the element's key in the map changes with the star it
    // is at.
    const auto watermelon = [&] { return manager.questElements().begin()->second.As<WatermelonQuestElement>(); };
    EXPECT_EQ(manager.questElements().begin()->first, round[0].starId);
    EXPECT_FALSE(watermelon()->isShown());
    EXPECT_TRUE(watermelon()->CheckCollectionDistance(*Candy().Object().GetInChildren<StarCollector>(true)));

    // It waits, grows in, pulses and shrinks away.
    Seconds(melon.vanish.appearDelay + melon.vanish.lifetimeOfEachElement * 3.0f + 1.5f);
    EXPECT_EQ(manager.questElements().begin()->first, round[1].starId);
}

TEST_F(QuestElementsTest, AnOrbitingOneCountsOnceTheStepAfterItsLastBody) {
    UseKind(QuestElementTypeId::AtomicLookLike, [](QuestConfig& atom) { atom.elementsPerLevel = 1; });
    LoadObjects(kStars);
    const QuestGameplayManager& manager = Place();
    const auto atom = manager.questElements().begin()->second.As<OrbitingQuestElement>();
    const auto& pickups = Collect<OnQuestElementCollected>();

    // From the star's centre the candy reaches all three bodies in a single step.
    MoveCandyTo(Vec2(atom->starCachedPosition()));
    StepOrder::StepAll(PHYSICS_STEP_DELTA);
    for (int body = 0; body < 3; ++body) {
        EXPECT_TRUE(atom->IsBodyCollected(body));
    }
    // The first step only marks the bodies; the pickup is posted in the next one. It names no
    // collector, so listeners must cope with an empty one.
    EXPECT_TRUE(pickups.empty());
    StepOrder::StepAll(PHYSICS_STEP_DELTA);
    ASSERT_EQ(pickups.size(), 1u);
    EXPECT_FALSE(pickups[0].starCollector);
}

/// A runtime that draws only when asked, as the level tool's does.
class UndrawnQuestElementsTest : public QuestElementsTest {
protected:
    UndrawnQuestElementsTest() : QuestElementsTest({.drawsEveryFrame = false}) {}
};

TEST_F(UndrawnQuestElementsTest, OrbitingBodiesTurnToTheirCentresOnlyForAPicture) {
    UseKind(QuestElementTypeId::AtomicLookLike, [](QuestConfig& atom) { atom.elementsPerLevel = 1; });
    LoadObjects(kStars);
    const auto atom = Place().questElements().begin()->second.As<OrbitingQuestElement>();
    std::vector<Ref<SceneObject>> bodies;
    for (const std::string_view name : {"A", "B", "C"}) {
        bodies.push_back(atom->Object().FindInChildren(name));
        ASSERT_TRUE(bodies.back()) << name;
    }
    const auto facings = [&] {
        std::vector<float> angles;
        for (const Ref<SceneObject>& body : bodies) {
            angles.push_back(body->LocalAngle());
        }
        return angles;
    };
    // Body positions are relative to the star, so the negated position points back to its centre.
    // DeltaAngle compares the directions, because the same one can be written as 180 or -180
    // degrees.
    const auto expectFacingTheStar = [&] {
        for (const Ref<SceneObject>& body : bodies) {
            const Vec2 towardsStar = -Vec2(body->LocalPosition());
            EXPECT_NEAR(DeltaAngle(body->LocalAngle(), std::atan2(towardsStar.y, towardsStar.x) * kRadToDeg), 0.0f,
                        1e-3f)
                << body->Name();
        }
    };

    SceneManager::Get().PrepareDraw();
    expectFacingTheStar();
    const std::vector<float> shown = facings();
    // The steps go on without a picture, and the angles must stay exactly as they were. The next
    // PrepareDraw then has to catch up in one go.
    for (int step = 0; step < 10; ++step) {
        StepOrder::StepAll(PHYSICS_STEP_DELTA);
    }
    EXPECT_EQ(facings(), shown) << "no picture has asked for them";
    SceneManager::Get().PrepareDraw();
    EXPECT_NE(facings(), shown);
    expectFacingTheStar();
}

TEST_F(QuestElementsTest, ARestartTakesBackWhatTheWonTryHandedOver) {
    UseKind(QuestElementTypeId::Apple);
    LoadObjects(kStars);
    QuestGameplayManager& manager = Place();
    MoveCandyTo(BodyOf(*manager.questElements().begin()->second));
    RunFrames(2);
    // The win hands the run's pickup over to the quest. A restart after it must take that 1 back
    // as well as clear the run's count, or repeating a won level would count the same item again.
    EventBus::Post(OnEventLevelCompleted{.levelId = "Level"});
    EXPECT_EQ(Events().quest.itemsCollectedAtSequence(), 1);

    manager.ProcessRestart(LevelStartReason::ManualRestart);
    EXPECT_EQ(Events().quest.itemsCollectedAtSequence(), 0);
    EXPECT_EQ(manager.collectedCount(), 0);
}

TEST_F(QuestElementsTest, AKindOutOfReachOfItsStarIsRefused) {
    QuestConfig edge = *Events().quest.GetConfig(QuestElementTypeId::SquareEdgeMove);
    // The shipped values must pass first, so that the error below can only come from the distance
    // of 4.
    EXPECT_NO_THROW(ValidateQuestElement(edge));
    edge.move.distance = 4.0f;
    // Caught by hand because the message is checked too: it has to name the kind. FAIL returns
    // from the test and does not throw, so the handler cannot hide it.
    try {
        ValidateQuestElement(edge);
        FAIL();
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("SquareEdgeMove is out of reach"));
    }
}

TEST(QuestSliderText, RoundsHalvesToEvenWithinTheTotal) {
    // A half goes to the even neighbour, so 7.5 gives 8 but 6.5 gives 6. Values outside the range
    // are held at 0 and at the total.
    for (const auto& [collected, text] : {std::pair{7.5f, "8/10"}, {6.5f, "6/10"}, {-2.0f, "0/10"}, {12.0f, "10/10"}}) {
        EXPECT_EQ(QuestSliderView::ProgressText("{0}/{1}", collected, 10), text);
    }
}

TEST(QuestSliderAnimation, CountsFromTheLastVisitOnlyWhereThatReadsAsProgress) {
    using enum EventRankTypeId;
    using Stage = QuestSliderView::Stage;
    // Compared with this stage, a lower badge before counts as progress whatever its numbers. With
    // the same badge the collected number must have grown, here from 12 to 16, and the numbers
    // after it must be unchanged, or the slider would seem to move for another reason. A higher
    // badge before animates only if demotion is asked for.
    const Stage now{Silver, 16, 30, 10};
    struct Case {
        Stage last;
        bool animateDemotion;
        bool animates;
    };
    for (const auto& [last, animateDemotion, animates] : {
             Case{{Bronze, 4, 10, 0}, false, true},     // a badge raised since
             Case{{Silver, 12, 30, 10}, false, true},   // more within the same stage
             Case{{Silver, 12, 38, 13}, false, false},  // another friend moved the goal
             Case{{Silver, 16, 30, 10}, false, false},  // nothing new
             Case{{Gold, 40, 60, 30}, false, false},    // a lowered badge
             Case{{Gold, 40, 60, 30}, true, true},
         }) {
        EXPECT_EQ(QuestSliderView::ShouldAnimateFrom(last, now, animateDemotion), animates)
            << EnumName(last.rank) << " " << last.collected << "/" << last.totalElements;
    }
}

}  // namespace Tandwick
