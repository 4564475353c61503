/*
 * Checks that the matrix from an object to its level stays right while the hierarchy above it
 * changes, and that positions can be written and read back in that space. The first test compares
 * each answer with a plain recursive product made anew, after every step of a list of changes. The
 * second goes through a rotated, unevenly scaled parent and then a flattened one.
 */
#include <cstring>

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

/// The level's space found afresh: the local matrices from below the level's root down to the object.
Mat4 Walked(const SceneObject& object) {
    const SceneObject* parent = object.Parent().Get();
    // The root and the level object itself both give the identity, so their own transforms do not
    // count. Without a level on the way up, the space is that of the root's children.
    if (!parent || object.Get<LevelInfo>()) {
        return Mat4(1.0f);
    }
    return Walked(*parent) * object.LocalToParent();
}

bool SameBits(const Mat4& a, const Mat4& b) {
    // Stricter than comparing floats: 0 and -0 count as different, and no rounding is forgiven.
    // The kept matrix must therefore come from the same products in the same order as the walked
    // one.
    return std::memcmp(&a, &b, sizeof(Mat4)) == 0;
}

class LevelSpaceTest : public EngineTest {};

TEST_F(LevelSpaceTest, AKeptMatrixFollowsEveryChangeAboveIt) {
    SceneObject& world = Spawn(R"({"name": "World", "position": [40, -3], "scale": 1.5})");
    SceneObject& elsewhere = Spawn(R"({"name": "Elsewhere", "position": [-9, 2], "rotation": 10})");
    SceneObject& level = Spawn(R"({"name": "Level", "position": [3, 1], "rotation": 40})", world);
    level.Add<LevelInfo>();
    SceneObject& middle = Spawn(R"({"name": "Middle", "position": [-2, 5], "scale": 2})", level);
    SceneObject& child = Spawn(R"({"name": "Child", "position": [7, 8], "rotation": 30})", middle);
    const std::vector<SceneObject*> objects{&child, &middle, &level, &world, &elsewhere};

    // The changes add up: each starts from the tree the one before left behind, so their order
    // matters. "The middle comes back", for instance, needs the middle to have been moved under
    // Elsewhere first.
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"the world moves", [&] { world.SetLocalPosition(Vec2(5, 6)); }},
        {"the level moves", [&] { level.SetLocalPosition(Vec2(-4, 9)); }},
        {"the level turns",
         [&] {
             level.SetLocalEulerAngles({0, 0, 75});
         }},
        {"the level is stretched", [&] { level.SetLocalScale(Vec3(0.5f, 3, 1)); }},
        {"the middle turns",
         [&] {
             middle.SetLocalRotation(FromEuler({0, 0, -15}));
         }},
        {"the middle moves where it is", [&] { middle.SetLocalPosition(middle.LocalPosition()); }},
        {"the middle's zero changes sign", [&] { middle.SetLocalPosition(Vec3(-0.0f, 5, 0)); }},
        {"the middle leaves the level", [&] { middle.SetParent(elsewhere); }},
        {"the middle comes back", [&] { middle.SetParent(level); }},
        {"the middle starts a level", [&] { middle.Add<LevelInfo>(); }},
        {"the middle's level goes", [&] { middle.Get<LevelInfo>()->DestroyComponent(); }},
        {"the level's tree goes", [&] { level.Destroy(); }},
    };
    for (const auto& [change, make] : changes) {
        // No frame runs between the change and the checks, so a matrix made before the change must
        // be found stale at once.
        make();
        // The child first, so that it makes its ancestors' matrices; then each of them again.
        for (const SceneObject* object : objects) {
            EXPECT_TRUE(SameBits(LevelSpace::ToLevel(*object), Walked(*object)))
                << object->Name() << " after " << change;
        }
    }
}

TEST_F(LevelSpaceTest, PlacesAnObjectWhereItIsAsked) {
    SceneObject& level = Spawn(R"({"position": [3, 1], "rotation": 40, "scale": 2})");
    level.Add<LevelInfo>();
    SceneObject& parent = Spawn(R"({"position": [-2, 5], "rotation": 25, "scale": [1, 3]})", level);
    SceneObject& child = Spawn("{}", parent);
    for (const Vec2& position : {Vec2(7, 8), Vec2(0, 0), Vec2(-3.5f, 12)}) {
        // The position is relative to the level, so the level's own move, turn and scale of 2 must
        // not show in it; only the parent's have to be undone.
        LevelSpace::SetPosition(child, position);
        EXPECT_LT(Distance(LevelSpace::PositionOf(child), position), 1e-4f);
    }
    // With no width left, the parent's matrix has no inverse, and dividing by its determinant of 0
    // would put infinities or NaN into the child's position.
    parent.SetLocalScale(Vec3(0, 1, 1));
    LevelSpace::SetPosition(child, {1, 1});
    EXPECT_TRUE(std::isfinite(child.LocalPosition().x));
}

}  // namespace
}  // namespace Tandwick
