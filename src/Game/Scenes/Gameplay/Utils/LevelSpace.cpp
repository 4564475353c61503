#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

#include "Game/Levels/LevelInfo.h"

namespace Tandwick::LevelSpace {
namespace {

/// Get<LevelInfo>, without a handle or a call for each component: this is asked of every ancestor on every question.
bool HoldsALevel(const SceneObject& object) {
    return std::ranges::any_of(object.OwnedComponents(), [](const std::unique_ptr<Component>& component) {
        return !component->IsDestroyed() && ComponentCast<LevelInfo>(*component);
    });
}

}  // namespace

const Mat4& ToLevel(const SceneObject& object) {
    return object.LocalToSpace(HoldsALevel);
}

Vec2 PositionOf(const SceneObject& object, Vec2 localPoint) {
    return ToLevel(object) * Vec4(localPoint, 0.0f, 1.0f);
}

void SetPosition(SceneObject& object, Vec2 position) {
    static const Mat4 top(1.0f);
    const Mat4& parentToLevel = object.Parent() ? ToLevel(*object.Parent()) : top;
    const Vec2 right = parentToLevel[0];
    const Vec2 up = parentToLevel[1];
    const Vec2 offset = position - Vec2(parentToLevel[3]);
    // Under a parent that is scaled to nothing, every local position is as good as any other.
    if (const float area = Cross(right, up); area != 0.0f) {
        object.SetLocalPosition(Vec2(Cross(offset, up), Cross(right, offset)) / area);
    }
}

Vec2 RightOf(const SceneObject& object) {
    return Normalized(Vec2(ToLevel(object)[0]));
}

Vec2 UpOf(const SceneObject& object) {
    return Normalized(Vec2(ToLevel(object)[1]));
}

Axes AxesOf(const SceneObject& object) {
    const Mat4& toLevel = ToLevel(object);
    return {Normalized(Vec2(toLevel[0])), Normalized(Vec2(toLevel[1]))};
}

Vec2 ScaleOf(const SceneObject& object) {
    const Mat4& toLevel = ToLevel(object);
    return {Length(Vec2(toLevel[0])), Length(Vec2(toLevel[1]))};
}

}  // namespace Tandwick::LevelSpace
