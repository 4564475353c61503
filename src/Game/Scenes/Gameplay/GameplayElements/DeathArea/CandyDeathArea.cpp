#include "Game/Scenes/Gameplay/GameplayElements/DeathArea/CandyDeathArea.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(CandyDeathArea);

/// Of the sizes involved, what IsWellInside allows for rounding: far above it.
constexpr float kSlack = 1e-3f;

/// The left and bottom edges are inside, the other two outside.
bool IsInside(const SceneObject& object, const Rect& bounds) {
    const Vec2 at = LevelSpace::PositionOf(object);
    return at.x >= bounds.min.x && at.x < bounds.max.x && at.y >= bounds.min.y && at.y < bounds.max.y;
}

/// Whether the object is inside by more than rounding could change, as told from its parent's matrix to the level and
/// its own place. That spares making its own matrix again, which a candy's every move makes stale; IsInside says the
/// same of such an object.
bool IsWellInside(const SceneObject& object, const Rect& bounds) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) {
        return false;
    }
    const Mat4& toLevel = LevelSpace::ToLevel(*parent);
    const Vec3 local = object.LocalPosition();
    const Vec2 x = Vec2(toLevel[0]) * local.x;
    const Vec2 y = Vec2(toLevel[1]) * local.y;
    const Vec2 z = Vec2(toLevel[2]) * local.z;
    const Vec2 at = x + y + z + Vec2(toLevel[3]);
    const Vec2 reach = glm::abs(x) + glm::abs(y) + glm::abs(z) + glm::abs(Vec2(toLevel[3]));
    const float slack = kSlack * (1.0f + std::max(reach.x, reach.y));
    return at.x - slack >= bounds.min.x && at.x + slack < bounds.max.x && at.y - slack >= bounds.min.y &&
           at.y + slack < bounds.max.y;
}

}  // namespace

void CandyDeathArea::OnStart() {
    if (const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>()) {
        const Vec2 half = level->size * 0.5f;
        m_bounds = Rect{-half - Vec2(m_extraSizeSide, m_extraSizeBottom), half + Vec2(m_extraSizeSide, m_extraSizeTop)};
    }
}

void CandyDeathArea::OnLateUpdate() {
    if (!m_bounds) {
        return;
    }
    for (Candy& candy : ObjectTracker::Get<Candy>()) {
        const SceneObject& object = candy.Object();
        if (!IsWellInside(object, *m_bounds) && !IsInside(object, *m_bounds) && !IsAttachedToRope(candy, *m_bounds) &&
            !RoboHandTarget::FindHolder(candy.Object())) {
            Log::Info("Candy is too far away from the level, destroying it...");
            candy.DestroyCandy();
        }
    }
}

bool CandyDeathArea::IsAttachedToRope(const Candy& candy, const Rect& bounds) {
    return std::ranges::any_of(ObjectTracker::Get<Rope>(), [&](const Rope& rope) {
        const Ref<SceneObject> otherEnd = rope.OtherEnd(candy.Object());
        return otherEnd && IsInside(*otherEnd, bounds);
    });
}

}  // namespace Tandwick
