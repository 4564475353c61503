/*
 * Sorts the arms by their root segments and numbers their segments from the bottom up. Each arm
 * starts above the deepest order that the arm before it used, which keeps the ranges apart
 * whatever the arms' lengths.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandDrawOrder.h"

#include <tuple>

#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegmentVisuals.h"

namespace Tandwick {
namespace {

constexpr int kBasicOrderInLayer = 102;
constexpr int kOrderGapPerDepth = 2;
constexpr int kOrderGapPerArm = 5;
constexpr float kSameBaseWithin = 0.01f;

bool TreeHoldsSomething(const RoboHandSegment& segment) {
    return segment.isHoldingSomething() ||
           std::ranges::any_of(segment.nextSegments(), [](const auto& next) { return TreeHoldsSomething(*next); });
}

/// Returns the order of its deepest segment.
int OrderTree(const RoboHandSegment& segment, int order) {
    segment.visuals().SetOrderInLayer(order);
    int deepest = order;
    for (const Ref<RoboHandSegment>& next : segment.nextSegments()) {
        // Each step outwards adds 2, and branches of the same depth share an order. An arm of
        // three segments in a row that starts at 102 uses 102, 104 and 106, so the next arm starts
        // at 111.
        deepest = std::max(deepest, OrderTree(*next, order + kOrderGapPerDepth));
    }
    return deepest;
}

}  // namespace

void RoboHandDrawOrder::Update() {
    std::vector<const RoboHandSegment*> roots;
    for (const RoboHandSegment& segment : ObjectTracker::Get<RoboHandSegment>()) {
        if (!segment.previousSegment()) {
            roots.push_back(&segment);
        }
    }
    // Arms that share a base rise together.
    const auto isAtHeldPlace = [all = roots](Vec2 base) {
        return std::ranges::any_of(all, [&](const RoboHandSegment* root) {
            return Distance(root->positionStart(), base) < kSameBaseWithin && TreeHoldsSomething(*root);
        });
    };
    // The predicate above reads its own copy of the roots, because this sort is rearranging the
    // list while it asks.
    std::ranges::stable_sort(roots, {}, [&](const RoboHandSegment* root) {
        const Vec2 base = root->positionStart();
        // False sorts before true, so arms at a base where something is held come last and are
        // drawn on top. Then come height and x, and the negated length puts longer arms beneath
        // shorter ones.
        return std::tuple(isAtHeldPlace(base), base.y, base.x, -root->length());
    });
    int order = kBasicOrderInLayer;
    for (const RoboHandSegment* root : roots) {
        order = OrderTree(*root, order) + kOrderGapPerArm;
    }
}

}  // namespace Tandwick
