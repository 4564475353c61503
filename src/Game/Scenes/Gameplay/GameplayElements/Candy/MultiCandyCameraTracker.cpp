#include "Game/Scenes/Gameplay/GameplayElements/Candy/MultiCandyCameraTracker.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyPiece.h"
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/Lantern.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(MultiCandyCameraTracker);

/// The higher leads the camera; between equals, the left piece does.
std::pair<int, bool> RankOf(const CandyPiece& piece) {
    return {piece.cameraFollowPriority(), piece.candy().type() == CandyType::LeftPiece};
}

/// A candy in the lanterns may come out of any, so the middle of them all stands for it.
Vec2 FocusOn(const Candy& candy) {
    // Most levels have no lantern, and then the candy's components are not searched in every frame.
    const Ref<Lantern> first = ObjectTracker::GetAny<Lantern>();
    if (!first) {
        return candy.materialPoint().position;
    }
    if (const Ref<LanternTarget> target = candy.Object().Get<LanternTarget>(); !target || !target->isCaptured()) {
        return candy.materialPoint().position;
    }
    Rect box{first->position(), first->position()};
    for (const Lantern& lantern : ObjectTracker::Get<Lantern>()) {
        box = box.Including(lantern.position());
    }
    return box.Center();
}

}  // namespace

void MultiCandyCameraTracker::OnCreate() {
    ObjectTracker::Track(*this);
}

void MultiCandyCameraTracker::Init() {
    for (const LevelInfo& level : ObjectTracker::Get<LevelInfo>()) {
        Object().SetParent(level.objectsContainer);
    }
    UpdatePosition();
}

void MultiCandyCameraTracker::UpdatePosition() {
    if (ObjectTracker::Count<Candy>() > 1) {
        FollowPieces();
    } else if (const Ref<Candy> candy = ObjectTracker::GetAny<Candy>(); candy && candy->isWhole()) {
        Object().SetLocalPosition(FocusOn(*candy));
    }
}

void MultiCandyCameraTracker::FollowPieces() {
    const TrackedRange<CandyPiece> pieces = ObjectTracker::Get<CandyPiece>();
    if (std::ranges::distance(pieces) != 2) {
        return;
    }
    const CandyPiece* primary = &*pieces.begin();
    const CandyPiece* other = &*std::ranges::next(pieces.begin());
    if (RankOf(*other) > RankOf(*primary)) {
        std::swap(primary, other);
    }
    const Vec2 towardsOther = ClampLength(other->position() - primary->position(), m_maxDistanceBetweenPieces);
    Object().SetLocalPosition(primary->position() + towardsOther * 0.5f);
}

}  // namespace Tandwick
