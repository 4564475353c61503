#include "Compose/Motif.h"
#include "Compose/Moves.h"

namespace Tandwick {
namespace {

using namespace Moves;

/// For a candy to stop bobbing.
constexpr int kCalmingSteps = 100;

/// Fills the page up to a spot of the flight, which is below all the play so far.
void AddWater(Draft& draft, const Spot& spot) {
    const auto way = std::span(draft.path()).first(spot.step - 8);
    Demand(std::ranges::all_of(way, [&](Vec2 point) { return point.y > spot.position.y + 1.0f; }));
    draft.Add({"Water", {0.0f, spot.position.y}});
    if (draft.dice().Chance(0.6f)) {
        draft.Add({"FloatingDuck", {-Sign(spot.position.x) * 8.0f, spot.position.y}});
    }
}

float WaterLevel(const Draft& draft) {
    return draft.PositionOf("Water").y;
}

/// The candy falls in and comes up again.
void Splash(Draft& draft) {
    const Spot spot = draft.Ahead(4.0f, 16.0f);
    Demand(spot.position.y > -10.0f);
    AddWater(draft, spot);
    draft.LetGoFromRest(spot.step + kCalmingSteps);
}

/// A pump sends it across the surface.
void Paddle(Draft& draft) {
    const Spot spot = draft.At(std::max(draft.settledStep(), draft.NextTouchStep()));
    Blow(draft, spot, 0.0f, 0.0f);
    draft.LetGoFromRest(spot.step + 70);
}

void MoveWater(Draft& draft, const std::string& element, float height) {
    const int step = std::max(draft.settledStep(), draft.NextTouchStep());
    Demand(std::abs(height - WaterLevel(draft)) > 8.0f);
    draft.Touch(Tap(step, draft.Add({element, {draft.dice().Side() * 7.5f, height}})));
    draft.LetGo(step + 30);
}

void Drain(Draft& draft) {
    MoveWater(draft, "WaterPlug", -16.0f);
}

void Flood(Draft& draft) {
    MoveWater(draft, "WaterSource", draft.dice().Between(4.0f, 15.5f));
}

/// A snail takes it down through the water.
void Dive(Draft& draft) {
    const Spot snail = draft.Ahead(4.0f, 9.0f);
    const Spot surface = draft.Ahead(7.0f, 14.0f);
    Demand(surface.step > snail.step + 5 && surface.position.y > -6.0f);
    draft.Add({"Snail", snail.position});
    AddWater(draft, surface);
    draft.LetGo(surface.step + 5);
}

/// It is rid of the snail, and comes up.
void Surface(Draft& draft) {
    const Spot spot = draft.Ahead(4.0f, 12.0f);
    draft.TouchOnTime(Tap(spot.step, "Candy"));
    draft.LetGoFromRest(spot.step + kCalmingSteps + 40);
    Demand(std::abs(draft.At(draft.settledStep()).position.y - WaterLevel(draft)) < 1.0f);
}

}  // namespace

std::vector<Motif> WaterMotifs() {
    using enum Travel;
    return {
        {"splash", Splash, {Falling}, Afloat}, {"paddle", Paddle, {Afloat}, None, 1},
        {"drain", Drain, {Afloat}, OnTide, 1}, {"flood", Flood, {Afloat}, OnTide, 1},
        {"dive", Dive, {Falling}, Diving},     {"surface", Surface, {Diving}, Afloat, 1},
    };
}

}  // namespace Tandwick
