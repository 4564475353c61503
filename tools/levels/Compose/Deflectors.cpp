/*
 * Builds the motifs that turn a flying candy aside, and lists them by name. Each picks a Spot
 * ahead on the last rehearsed path, adds an object or a touch there, and calls LetGo, which plays
 * the changed level and settles the play past the turn. An idea that fails a check on the way
 * throws Rejected through Demand. A Spot is a copy, so it still holds the old flight after a new
 * rehearsal has replaced the path.
 */
#include "Compose/Motif.h"
#include "Compose/Moves.h"

namespace Tandwick {
namespace {

using namespace Moves;

/// A bouncer that throws the candy on in a fine arc from a spot.
Piece BouncerAt(Draft& draft, const Spot& spot, const std::string& element) {
    constexpr float kThickness = 1.3f;
    constexpr float kCoefficient = 0.8f;
    constexpr float kLeastSpeed = 0.36f;
    const float angle = std::round((AngleOf(-spot.velocity) + draft.dice().Between(-55.0f, 55.0f)) / 5.0f) * 5.0f;
    const Vec2 normal = Direction(angle);
    const float impact = -Dot(normal, spot.velocity);
    // The first `impact` stops the candy along the normal, and the rest throws it back. An impact
    // of 0.5 returns 0.4; one of 0.3 returns 0.36, the least, since 0.8 of it is just 0.24.
    const Vec2 rebound = spot.velocity + normal * (impact + std::max(impact * kCoefficient, kLeastSpeed));
    Demand(std::abs(rebound.x) > 0.09f && Angle(rebound, -spot.velocity) > 25.0f);
    Demand(draft.IsOpenThrow(spot.position, rebound, 11.0f));
    // The path is that of the candy's centre, so the piece lies 1.3 behind the spot. At rotation 0
    // its normal points up, hence the 90 degrees.
    return {element, spot.position - normal * kThickness, angle - 90.0f};
}

/// Goes on from a spot at which the candy must have been turned.
void GoOnTurned(Draft& draft, const Spot& spot, int steps = 4) {
    draft.LetGo(spot.step + steps);
    // Gravity alone changes the velocity by 0.0125 a step, which is 0.05 over 4 steps and 0.15
    // over 12. A change above 0.2 therefore shows that something else turned the candy.
    Demand(Distance(draft.At(spot.step + steps).velocity, spot.velocity) > 0.2f);
}

void BounceOff(Draft& draft, const std::string& element) {
    const Spot spot = draft.Ahead(6.0f, 20.0f);
    draft.Add(BouncerAt(draft, spot, element));
    GoOnTurned(draft, spot);
}

void Bounce(Draft& draft) {
    BounceOff(draft, "Bouncer");
}

void BigBounce(Draft& draft) {
    BounceOff(draft, "BigBouncer");
}

/// The bouncer has to be slid under the candy's fall.
void RailBounce(Draft& draft) {
    const Spot spot = draft.Ahead(6.0f, 18.0f);
    const Piece bouncer = BouncerAt(draft, spot, "Bouncer");
    const float tilt = DeltaAngle(0.0f, bouncer.rotation);
    Demand(std::abs(tilt) <= 45.0f);
    const float reach = Tidy(-RoomySide(draft, spot.position) * draft.dice().Between(6.0f, 9.0f));
    // The rider starts `reach` away from where the bouncer is needed: with a reach of -7 it waits
    // 7 to the right, and the slide takes it back.
    const Vec2 rider = Tidy(bouncer.position) - Vec2(reach, 0.0f);
    AddRail(draft, "SliderWithBouncer", "SliderWithBouncer", rider, reach,
            fmt::format(R"("overrides": {{ "Rider": {{ "rotation": {} }} }})", RoundToInt(tilt)));
    // The bouncer stands at one end before the slide and at the other after it, so later objects
    // must leave both free.
    for (const Vec2& end : {rider, bouncer.position}) {
        draft.KeepClear({end - Direction(tilt) * 1.5f, end + Direction(tilt) * 1.5f, 1.0f});
    }
    // Prepare sets the step itself, so the 0 has no effect.
    draft.Prepare(Slide(0, rider, reach, 3.5f));
    GoOnTurned(draft, spot);
}

/// The candy rings a bell on its way, which wakes the bouncer that it needs.
void Bell(Draft& draft) {
    const Spot spot = draft.Ahead(6.0f, 18.0f);
    const std::string bouncer = draft.Add(BouncerAt(draft, spot, "LockedBouncer"));
    // The bell may hang over play that is already settled, which is why it goes in through
    // AddOnPath. For a bounce at step 120 it is passed between steps 40 and 90.
    const Spot passing = draft.At(draft.dice().Between(spot.step / 3, spot.step - 30));
    Demand(Distance(passing.position, draft.path().front()) > 5.0f);
    draft.AddOnPath({"TriggerZone", passing.position + Perpendicular(passing.Heading()) * draft.dice().Side(), 0.0f,
                     fmt::format(R"("TriggerZone": {{ "targets": ["{}"] }})", bouncer)});
    GoOnTurned(draft, spot);
}

/// A bubble rises through a wall, which closes, and the candy is popped onto its slope.
void Zip(Draft& draft) {
    const Spot spot = draft.Ahead(3.0f, 12.0f);
    const float side = RoomySide(draft, spot.position);
    const float tilt = -side * 5.0f * static_cast<float>(draft.dice().Between(3, 6));
    // The wall slopes down towards `side`, by 15 to 30 degrees, and its middle is moved up the
    // slope, so that the candy meets it at the middle or below.
    draft.Add({"OneWayWall", spot.position - Direction(tilt) * side * draft.dice().Between(0.0f, 2.5f), tilt});
    const int step = spot.step + draft.dice().Between(50, 90);
    draft.TouchOnTime(Tap(step, "Candy"));
    draft.Rehearse(step + 90);
    int bounce = step + 20;
    // Looks for the step at which the candy stops falling. At rejects a step past the end of the
    // path, so the search ends even if there is no bounce.
    while (draft.At(bounce).velocity.y < 0.0f) {
        ++bounce;
    }
    draft.LetGo(bounce);
}

/// A throw goes up through a wall, and comes down on it.
void Trapdoor(Draft& draft) {
    const Spot spot = draft.Ahead(3.0f, 9.0f);
    Demand(spot.velocity.y > 0.24f);
    int landing = spot.step + 1;
    // Finds where the throw, still without a wall, comes back down to within 1 of the height at
    // which it went up.
    while (draft.At(landing).position.y > spot.position.y + 1.0f || draft.At(landing).velocity.y > 0.0f) {
        ++landing;
    }
    // Halfway between the two crossings, so that one wall serves both: up at x = 2 and down at x =
    // 5 puts it at 3.5.
    const Vec2 middle((spot.position.x + draft.At(landing).position.x) / 2.0f, spot.position.y);
    Demand(std::abs(middle.x - spot.position.x) < 3.2f);
    const Spot falling = draft.At(landing - 6);
    draft.Add({"OneWayWall", middle, 5.0f * static_cast<float>(draft.dice().Between(-3, 3))});
    GoOnTurned(draft, falling, 12);
}

/// A pump blows the passing candy aside.
void Puff(Draft& draft) {
    const Spot spot = draft.Ahead(3.0f, 10.0f);
    Blow(draft, spot, -10.0f, 35.0f);
    draft.LetGo(spot.step + 8);
    // Sideways speed is compared, since gravity changes the other part anyway.
    Demand(std::abs(draft.At(spot.step + 4).velocity.x - spot.velocity.x) > 0.1f);
}

/// A jet of steam does.
void Gust(Draft& draft) {
    const Spot spot = draft.Ahead(4.0f, 12.0f);
    const float rotation = -RoomySide(draft, spot.position) * Squared(draft.dice().Between(30.0f, 75.0f));
    const Vec2 jet = Direction(rotation + 90.0f);
    const Vec2 position = spot.position - jet * draft.dice().Between(3.0f, 4.5f);
    draft.Add({"FixedSteamPipe", position, rotation});
    // Reserved after the pipe is added, because HasRoomFor would turn down a pipe that meets its
    // own jet.
    draft.KeepClear({position, position + jet * 6.0f, 1.0f});
    draft.LetGo(spot.step + 16);
    Demand(std::abs(draft.At(spot.step + 16).velocity.x - spot.velocity.x) > 0.08f);
}

void Teleport(Draft& draft) {
    constexpr float kSpeedKept = 0.9f;
    const Spot spot = draft.Ahead(6.0f, 22.0f);
    const Vec2 exit = Tidy(draft.dice().Between(Vec2(-7.5f, -10.0f), Vec2(7.5f, 15.5f)));
    Demand(Distance(exit, spot.position) > 9.0f);
    const float angle = Aim(draft, exit, Length(spot.velocity) * kSpeedKept, -60.0f, 240.0f);
    // Counted before either end is added, so both get the same group: 0 for the first pair, 1 for
    // the second.
    const std::string group = fmt::format(R"("Teleport": {{ "group": {} }})", draft.Count("Teleport") / 2);
    draft.Add({"Teleport", spot.position, Squared(AngleOf(-spot.velocity)), group});
    draft.Add({"Teleport", exit, angle, group});
    // ArrivalAt needs a path that already leads through the pair. Settling past the arrival keeps
    // the jump between the ends, which looks like a huge velocity, out of the flight that Ahead
    // measures.
    draft.Rehearse(spot.step + 20);
    draft.LetGo(draft.ArrivalAt(exit, 0.9f) + 1);
}

/// The candy strikes a bomb a glancing blow.
void Blast(Draft& draft) {
    const Spot spot = draft.Ahead(6.0f, 20.0f);
    draft.Add({"Bomb", spot.position + Perpendicular(spot.Heading()) * draft.dice().Between(-1.1f, 1.1f)});
    // The comparison starts 12 steps early, as the candy and the bomb touch before the candy's
    // centre gets to the spot.
    GoOnTurned(draft, draft.At(spot.step - 12), 12);
    Demand(Angle(draft.At(spot.step).velocity, -spot.velocity) > 25.0f);
}

/// Gravity is flipped in flight.
void Flip(Draft& draft) {
    const Spot spot = draft.Ahead(2.0f, 12.0f);
    Demand(std::abs(spot.velocity.x) > 0.04f);
    const std::string key = draft.Count("GravityButton") > 0 ? "GravityButton" : AddKey(draft, "GravityButton");
    draft.TouchOnTime(Tap(spot.step, key));
    // Only Predict uses this sign; without the change, later throws would be reckoned with the old
    // gravity.
    draft.FlipGravity();
    draft.LetGo(spot.step + 20);
}

/// Spikes sweep across the flight, and are elsewhere only for a while.
void Gate(Draft& draft) {
    Dice& dice = draft.dice();
    const Spot spot = draft.Ahead(4.0f, 9.0f);
    // The spikes move level, so the flight has to be steep for them to sweep across it.
    Demand(std::abs(spot.Heading().y) > 0.8f);
    const Vec2 way(Tidy(RoomySide(draft, spot.position) * dice.Between(6.0f, 9.0f)), 0.0f);
    const std::string element = dice.Chance(0.5f) ? "Spikes3" : "Spikes5";
    draft.Add(
        {element, spot.position, 0.0f,
         fmt::format(
             R"("MovingObject": {{ "movementNodes": [{{ "position": [{}, 0], "duration": {}, "ease": "InOutSine" }}] }})",
             way.x, Tidy(dice.Between(1.4f, 2.4f)))});
    draft.KeepClear({spot.position, spot.position + way + Normalized(way) * 1.5f, 0.9f});
    draft.LetGo(spot.step + 3);
}

}  // namespace

// Flip stands here twice, once for each direction. The second use finds the button of the first
// and taps it again.
std::vector<Motif> Deflectors() {
    using enum Travel;
    return {
        {"bounce", Bounce, {Falling, Inverted}, None},
        {"big-bounce", BigBounce, {Falling, Inverted}, None},
        {"rail-bounce", RailBounce, {Falling}, None, 1, 1},
        {"bell", Bell, {Falling}, None},
        {"zip", Zip, {InBubble}, Falling, 1},
        {"trapdoor", Trapdoor, {Falling}, None},
        {"puff", Puff, {Falling, InBubble, Diving}, None, 1},
        {"gust", Gust, {Falling, InBubble}, None},
        {"teleport", Teleport, {Falling, Inverted}, None},
        {"blast", Blast, {Falling}, None},
        {"flip", Flip, {Falling}, Inverted, 1},
        {"flip-back", Flip, {Inverted}, Falling, 1},
        {"gate", Gate, {Falling, InBubble}, None},
    };
}

}  // namespace Tandwick
