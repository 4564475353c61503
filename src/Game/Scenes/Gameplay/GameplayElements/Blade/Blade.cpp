/*
 * Tests every tracked rope against a circle around the blade's material point on each simulation
 * step, and cuts those that cross it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Blade/Blade.h"

#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(Blade);
REGISTER_STEP(Blade);

/// A rope that ends within this squared distance is tied to the blade.
constexpr float kTiedWithin = 0.1f;

}  // namespace

void Blade::OnCreate() {
    ObjectTracker::Track(*this);
}

float Blade::Radius() const {
    // Half of the scaled diameter: a multiplier of 1.5 at a scale of 2 gives a radius of 1.5.
    return m_cutScaleMultiplier * LevelSpace::ScaleOf(Object()).x * 0.5f;
}

void Blade::SimulationStep(float) {
    const float radius = Radius();
    const Vec2 center = materialPoint().position;
    // The limit is squared, so an end counts as tied within about 0.32 units.
    const auto isAtBlade = [center](Vec2 end) { return SqrLength(end - center) < kTiedWithin; };
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        if (rope.IsCut() || isAtBlade(rope.EndPoint()) || isAtBlade(rope.StartPoint())) {
            continue;
        }
        if (rope.CutWithCircle(center, radius, true)) {
            Log::Info("[Blade] Rope cut: {}", rope.Object().Name());
        }
    }
}

}  // namespace Tandwick
