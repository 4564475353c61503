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

/// The left and bottom edges are inside, the other two outside.
bool IsInside(const SceneObject& object, const Rect& bounds) {
    const Vec2 at = LevelSpace::PositionOf(object);
    return at.x >= bounds.min.x && at.x < bounds.max.x && at.y >= bounds.min.y && at.y < bounds.max.y;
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
        if (!IsInside(candy.Object(), *m_bounds) && !IsAttachedToRope(candy, *m_bounds) &&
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
