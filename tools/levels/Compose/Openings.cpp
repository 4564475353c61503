#include "Compose/Motif.h"
#include "Compose/Moves.h"

namespace Tandwick {
namespace {

using namespace Moves;

const std::string kCandy = "Candy";

/// Mostly high on the page, to leave room for a fall.
Vec2 StartingPoint(Draft& draft, float halfWidth = 7.5f) {
    Dice& dice = draft.dice();
    return Tidy(dice.Between(Vec2(-halfWidth, dice.Chance(0.75f) ? 7.0f : -3.0f), Vec2(halfWidth, 13.0f)));
}

std::string AddHookFor(Draft& draft, const std::string& body, Vec2 offset, const std::string& element = "Hook") {
    const std::string hook = draft.Add({element, draft.PositionOf(body) + offset});
    // A wheel's rope is as long as its file says, and only 3 long if it says nothing.
    draft.Tie(hook, body, element == "RopeWheel" ? Length(offset) : 0.0f);
    return hook;
}

Vec2 AddCandy(Draft& draft, float halfWidth = 7.5f) {
    return draft.PositionOf(draft.Add({kCandy, StartingPoint(draft, halfWidth)}));
}

std::string HangCandy(Draft& draft, float shortest, float longest) {
    AddCandy(draft);
    return AddHookFor(draft, kCandy, {0.0f, draft.dice().Between(shortest, longest)});
}

/// From a body to a pivot that it will swing under.
Vec2 TowardsPivot(Draft& draft, float side) {
    Dice& dice = draft.dice();
    const float length = dice.Between(5.0f, 9.0f);
    return Direction(90.0f - side * dice.Between(35.0f, 70.0f)) * length;
}

/// From a body to the hook that holds it back from a swing.
Vec2 TowardsStay(Draft& draft, float side) {
    return draft.dice().Between(Vec2(0.0f, 3.3f), Vec2(2.5f, 5.0f)) * Vec2(-side, 1.0f);
}

void Drop(Draft& draft) {
    const int step = draft.NextTouchStep() + 10;
    draft.Touch(Cut(step, HangCandy(draft, 3.5f, 5.0f)));
    draft.LetGoFromRest(step);
}

/// The candy swings from the start.
void Pendulum(Draft& draft) {
    const Vec2 start = AddCandy(draft);
    const std::string pivot = AddHookFor(draft, kCandy, TowardsPivot(draft, RoomySide(draft, start)));
    CutOnTheSwing(draft, pivot, 0, start);
}

/// One cut starts a swing, and one ends it.
void Swing(Draft& draft) {
    const Vec2 start = AddCandy(draft);
    const float side = RoomySide(draft, start);
    draft.Touch(Cut(draft.NextTouchStep(), AddHookFor(draft, kCandy, TowardsStay(draft, side))));
    CutOnTheSwing(draft, AddHookFor(draft, kCandy, TowardsPivot(draft, side)), 0, start);
}

/// A slack rope takes over from a taut one.
void Handover(Draft& draft) {
    const std::string first = HangCandy(draft, 3.3f, 4.5f);
    const Vec2 start = draft.PositionOf(kCandy);
    const Vec2 offset = draft.dice().Between(Vec2(4.0f, -2.0f), Vec2(7.0f, 2.0f)) * Vec2(RoomySide(draft, start), 1.0f);
    const std::string pivot = draft.Add({"Hook", start + offset});
    draft.Tie(pivot, kCandy, Length(offset) * draft.dice().Between(1.25f, 1.45f));
    draft.Touch(Cut(draft.NextTouchStep(), first));
    CutOnTheSwing(draft, pivot, 0, start);
}

/// Three ropes, to be cut in the right order.
void Cradle(Draft& draft) {
    const Vec2 start = AddCandy(draft);
    const float side = RoomySide(draft, start);
    const std::string stay = AddHookFor(draft, kCandy, TowardsStay(draft, side));
    const std::string upper = AddHookFor(draft, kCandy, TowardsPivot(draft, side) * 0.8f);
    const Vec2 offset = draft.dice().Between(Vec2(5.0f, -5.0f), Vec2(9.0f, -1.0f)) * Vec2(side, 1.0f);
    const std::string lower = draft.Add({"Hook", start + offset});
    draft.Tie(lower, kCandy, Length(offset) * draft.dice().Between(1.2f, 1.3f));
    draft.Touch(Cut(draft.NextTouchStep(), stay));
    draft.TouchOnTime(Cut(draft.NextTouchStep() + draft.dice().Between(15, 50), upper));
    CutOnTheSwing(draft, lower, 0, start);
}

/// A hook that travels to and fro.
void Ferry(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 start = AddCandy(draft);
    const Vec2 hook = start + Vec2(0.0f, dice.Between(3.3f, 4.5f));
    const Vec2 way = Tidy(dice.Between(Vec2(7.0f, -3.0f), Vec2(13.0f, 1.0f)) * Vec2(RoomySide(draft, start), 1.0f));
    const std::string name = draft.Add(
        {"Hook", hook, 0.0f,
         fmt::format(
             R"("MovingObject": {{ "movementNodes": [{{ "position": [{}, {}], "duration": {}, "ease": "InOutSine" }}] }})",
             way.x, way.y, Tidy(Length(way) / dice.Between(3.0f, 4.0f)))});
    draft.Tie(name, kCandy);
    draft.KeepClear({hook, hook + way, 0.7f});
    CutOnTheSwing(draft, name, 110, start);
}

/// A hook to be slid along its rail.
void Rail(Draft& draft) {
    const Vec2 start = AddCandy(draft);
    const Vec2 rider = start + Vec2(0.0f, Tidy(draft.dice().Between(3.3f, 4.3f)));
    const float reach = Tidy(RoomySide(draft, start) * draft.dice().Between(6.0f, 12.0f));
    const std::string rail = AddRail(draft, "SliderWithHook", "SliderWithHook", rider, reach);
    draft.Tie(rail + "/Rider", kCandy);
    draft.KeepClear({start, rider, 0.1f});
    draft.Touch(Slide(draft.NextTouchStep(), rider, reach, 9.0f));
    CutAtRest(draft, rail, 0);
}

/// A pump blows the candy into a swing.
void Nudge(Draft& draft) {
    const std::string hook = HangCandy(draft, 5.0f, 8.0f);
    const Vec2 start = draft.PositionOf(kCandy);
    Blow(draft, {draft.NextTouchStep(), start}, 0.0f, 0.0f);
    CutOnTheSwing(draft, hook, 0, start);
}

/// One half swings into the other.
void Halves(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 pivot = dice.Between(Vec2(-3.0f, 10.0f), Vec2(2.0f, 16.5f));
    const float length = dice.Between(5.5f, 7.5f);
    const Vec2 arm = Direction(dice.Between(200.0f, 225.0f)) * length;
    const Vec2 meeting = pivot + Direction(dice.Between(290.0f, 305.0f)) * length;
    const std::string left = draft.Add({"CandyLeft", pivot + arm});
    const std::string right = draft.Add({"CandyRight", meeting});
    const std::string stay = AddHookFor(draft, left, TowardsStay(draft, 1.0f));
    const std::string first = AddHookFor(draft, left, -arm);
    const std::string second = AddHookFor(draft, right, {0.0f, dice.Between(4.0f, 6.0f)});
    draft.Touch(Cut(draft.NextTouchStep(), stay));
    const bool isLeftFirst = dice.Chance(0.5f);
    draft.Touch(Cut(draft.NextTouchStep() + dice.Between(70, 110), isLeftFirst ? first : second));
    CutOnTheSwing(draft, isLeftFirst ? second : first, 0, pivot + arm);
}

/// The attractor draws two halves together.
void Attraction(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 middle = StartingPoint(draft, 3.0f) - Vec2(0.0f, 3.0f);
    const Vec2 apart(dice.Between(3.5f, 5.5f), dice.Between(-1.0f, 1.0f));
    const Vec2 rope(0.0f, dice.Between(6.5f, 9.0f));
    std::array hooks{AddHookFor(draft, draft.Add({"CandyLeft", middle - apart}), rope),
                     AddHookFor(draft, draft.Add({"CandyRight", middle + apart}), rope)};
    if (dice.Chance(0.5f)) {
        std::swap(hooks[0], hooks[1]);
    }
    draft.Touch(Tap(draft.NextTouchStep(), AddKey(draft, "AttractorButton")));
    draft.Touch(Cut(draft.NextTouchStep() + 70, hooks[0]));
    CutOnTheSwing(draft, hooks[1], 0, middle);
}

/// Winds the wheel's rope in as far as it goes. The wheel turns, at every step, as far as the finger did between the
/// last two frames: more than the finger at a low frame rate, and 60/144 of it at a high one. So only its stop is the
/// same for every player, and the finger goes on past it.
void WindIn(Draft& draft, const std::string& wheel, float ropeLength) {
    constexpr float kDegreesPerUnit = 80.0f;
    constexpr float kShortestRope = 3.0f;
    // A little more than 144/60, for the wheel to reach its stop at 144 frames a second too.
    constexpr float kOverwinding = 2.6f;
    constexpr float kDegreesPerStep = 12.0f;
    const float degrees = (ropeLength - kShortestRope) * kDegreesPerUnit * kOverwinding;
    draft.Touch(Turn(draft.NextTouchStep(), RoundToInt(degrees / kDegreesPerStep), draft.PositionOf(wheel),
                     {1.8f, 0.0f}, -degrees));
}

/// A wheel lifts the candy to the stars above it.
void Winch(Draft& draft) {
    const float length = draft.dice().Between(7.0f, 11.0f);
    draft.Add({kCandy, draft.dice().Between(Vec2(-7.0f, -4.0f), Vec2(7.0f, 5.0f))});
    const std::string wheel = AddHookFor(draft, kCandy, {0.0f, length}, "RopeWheel");
    WindIn(draft, wheel, length);
    CutAtRest(draft, wheel, 0);
}

/// A wheel hauls the candy aside, for a swing on another rope.
void Hoist(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 start = draft.PositionOf(draft.Add({kCandy, dice.Between(Vec2(-3.0f, 2.0f), Vec2(3.0f, 9.0f))}));
    const std::string pivot = AddHookFor(draft, kCandy, {0.0f, dice.Between(6.0f, 8.0f)});
    const Vec2 offset = dice.Between(Vec2(6.5f, 6.0f), Vec2(9.0f, 9.0f)) * Vec2(-Sign(start.x), 1.0f);
    const std::string wheel = AddHookFor(draft, kCandy, offset, "RopeWheel");
    WindIn(draft, wheel, Length(offset));
    draft.Touch(Cut(draft.NextTouchStep() + 15, wheel));
    CutOnTheSwing(draft, pivot, 0, start + offset);
}

/// The candy rides round a circle.
void Orbit(Draft& draft) {
    Dice& dice = draft.dice();
    const float radius = Tidy(dice.Between(3.0f, 5.0f));
    const Vec2 center = Tidy(dice.Between(Vec2(-4.0f, 5.0f), Vec2(4.0f, 13.0f)));
    const float angle = dice.Side() * 90.0f;
    const std::string hook =
        draft.Add({"CircularHook", center, 0.0f,
                   fmt::format(R"("CircularMovingObject": {{ "radius": {}, "initialAngle": {}, "clockwise": {} }})",
                               radius, angle, angle < 0.0f)});
    const Vec2 start = center + Vec2(Sign(angle) * radius, -3.3f);
    draft.Tie(hook, draft.Add({kCandy, start}), 3.3f);
    draft.KeepClear(Capsule::Disc(center, radius + 0.7f));
    CutOnTheSwing(draft, hook, 130, start);
}

/// Hangs the candy on a hook that a carrier will take round.
std::string HangOnRider(Draft& draft, Vec2 position, float length) {
    const std::string hook = draft.Add({"Hook", position, 0.0f, R"("RotatingChildElement": {})"});
    draft.Tie(hook, draft.Add({kCandy, position - Vec2(0.0f, length)}));
    return hook;
}

/// An arm carries the hook over the top in two taps.
void Axis(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 center = Tidy(dice.Between(Vec2(-3.0f, 4.0f), Vec2(3.0f, 12.0f)));
    const Vec2 arm(dice.Side() * dice.Between(4.0f, 6.0f), 0.0f);
    const std::string axis = draft.Add(
        {"AxisElement", center, 0.0f,
         fmt::format(
             R"("AxisElement": {{ "children": ["Hook"], "rotateClockwise": {}, "invertRotationDirectionOnClick": false }})",
             arm.x < 0.0f)});
    const std::string hook = HangOnRider(draft, center + arm, 3.2f);
    draft.KeepClear(Capsule::Disc(center, Length(arm) + 0.7f));
    draft.Touch(Tap(draft.NextTouchStep(), axis));
    draft.Touch(Tap(draft.NextTouchStep() + dice.Between(30, 60), axis));
    CutOnTheSwing(draft, hook, draft.NextTouchStep() + 20, center + arm);
}

/// An arm swings the hook a quarter turn, and back at the next tap.
void Lever(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 center = Tidy(dice.Between(Vec2(-3.0f, 7.0f), Vec2(3.0f, 15.0f)));
    const float side = dice.Side();
    const Vec2 arm = Vec2(side, -1.0f) * dice.Between(3.0f, 4.5f);
    const std::string axis = draft.Add(
        {"AxisElement", center, 0.0f,
         fmt::format(
             R"("AxisElement": {{ "children": ["Hook"], "rotateClockwise": {}, "invertRotationDirectionOnClick": true }})",
             side > 0.0f)});
    const std::string hook = HangOnRider(draft, center + arm, 3.2f);
    draft.KeepClear({center + arm, center + arm * Vec2(-1.0f, 1.0f), 1.5f});
    draft.Touch(Tap(draft.NextTouchStep(), axis));
    CutOnTheSwing(draft, hook, draft.NextTouchStep() + 15, center + arm);
}

/// Half a turn of a record carries the hook across.
void Record(Draft& draft) {
    Dice& dice = draft.dice();
    const float scale = Tidy(dice.Between(2.8f, 3.6f));
    const Vec2 center = Tidy(dice.Between(Vec2(-4.5f, 7.0f), Vec2(4.5f, 13.0f)));
    const float side = dice.Side();
    draft.Add({"RotatingRecord", center, 0.0f, fmt::format(R"("scale": {})", scale)});
    const std::string hook = HangOnRider(draft, center + Vec2(side * scale, 0.0f), scale * 1.5f + 0.8f);
    draft.Touch(Turn(draft.NextTouchStep(), 90, center, {-side * scale * 1.45f, 0.0f}, dice.Side() * 180.0f));
    CutAtRest(draft, hook, 0);
}

/// The sucker is pulled off in mid swing, and stuck back lower down.
void Sucker(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 start = AddCandy(draft);
    const std::string cup =
        AddHookFor(draft, kCandy, TowardsPivot(draft, RoomySide(draft, start)) * 0.8f, "SuctionCup");
    draft.TouchOnTime(Tap(draft.NextTouchStep() + dice.Between(0, 90), cup));
    draft.Touch(Tap(draft.NextTouchStep() + dice.Between(2, 16), cup));
    CutOnTheSwing(draft, cup, 0, start);
}

/// The sucker is let down for a longer reach, before the swing begins.
void Abseil(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 start = AddCandy(draft);
    const float side = RoomySide(draft, start);
    const std::string stay = AddHookFor(draft, kCandy, TowardsStay(draft, side));
    const std::string cup = AddHookFor(draft, kCandy, TowardsPivot(draft, side), "SuctionCup");
    draft.Touch(Tap(draft.NextTouchStep(), cup));
    draft.TouchOnTime(Tap(draft.NextTouchStep() + dice.Between(2, 14), cup));
    draft.Touch(Cut(draft.NextTouchStep() + 20, stay));
    CutOnTheSwing(draft, cup, 0, start);
}

std::string ShootRope(Draft& draft, const std::string& element, Vec2 minOffset, Vec2 maxOffset) {
    const std::string hook = HangCandy(draft, 3.3f, 4.5f);
    const Vec2 start = draft.PositionOf(kCandy);
    const Vec2 offset = draft.dice().Between(minOffset, maxOffset) * Vec2(RoomySide(draft, start), 1.0f);
    const std::string gun = draft.Add({element, start + offset});
    draft.Touch(Tap(draft.NextTouchStep(), gun));
    draft.Touch(Cut(draft.NextTouchStep() + 8, hook));
    return gun;
}

/// A gun shoots the rope to swing on.
void Gun(Draft& draft) {
    const std::string gun = ShootRope(draft, "RopeGun", {4.5f, 1.5f}, {7.5f, 5.0f});
    CutOnTheSwing(draft, gun, 0, draft.PositionOf(kCandy));
}

/// A gun reels the candy in.
void Reel(Draft& draft) {
    const std::string gun = ShootRope(draft, "PullingRopeGun", {5.0f, 5.0f}, {9.0f, 11.0f});
    CutOnTheSwing(draft, gun, 0, draft.PositionOf(kCandy));
}

/// Only the swinging blade can cut the chain.
void Guillotine(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 start = AddCandy(draft);
    const float side = RoomySide(draft, start);
    const Vec2 top = start + Vec2(0.0f, dice.Between(6.0f, 7.5f));
    draft.Tie(draft.Add({"Hook", top}), kCandy, 0.0f, "UncuttableRope");

    const Vec2 pivot = top + Vec2(side * dice.Between(2.8f, 3.6f), 0.0f);
    const Vec2 arm = Direction(-90.0f + side * dice.Between(50.0f, 65.0f)) * dice.Between(4.5f, 5.5f);
    const std::string blade = draft.Add({"LooseBlade", pivot + arm});
    AddHookFor(draft, blade, -arm);
    draft.Touch(Cut(draft.NextTouchStep(), AddHookFor(draft, blade, {side * 1.5f, 3.6f})));
    draft.KeepClear({pivot + arm, pivot - Vec2(0.0f, Length(arm)), 1.3f});
    draft.Rehearse(draft.NextTouchStep() + 90);
    draft.LetGoFromRest(draft.ArrivalAt(start - Vec2(0.0f, 1.5f), 0.8f));
}

/// Flipped gravity swings the candy over its hook.
void Somersault(Draft& draft) {
    Dice& dice = draft.dice();
    const Vec2 start = draft.PositionOf(draft.Add({kCandy, dice.Between(Vec2(-8.0f, -13.0f), Vec2(8.0f, -4.0f))}));
    const Vec2 offset = dice.Between(Vec2(3.5f, 1.5f), Vec2(6.0f, 3.5f)) * Vec2(RoomySide(draft, start), 1.0f);
    const std::string hook = AddHookFor(draft, kCandy, offset);
    draft.TouchOnTime(Tap(draft.NextTouchStep() + dice.Between(0, 60), AddKey(draft, "GravityButton")));
    draft.FlipGravity();
    CutOnTheSwing(draft, hook, draft.NextTouchStep() + 20, start);
}

}  // namespace

std::vector<Motif> Openings() {
    using enum Travel;
    return {
        {"drop", Drop, {None}, Falling, 1},
        {"pendulum", Pendulum, {None}, Falling, 1},
        {"swing", Swing, {None}, Falling, 2},
        {"handover", Handover, {None}, Falling, 2},
        {"cradle", Cradle, {None}, Falling, 3},
        {"ferry", Ferry, {None}, Falling, 1},
        {"rail", Rail, {None}, Falling, 2},
        {"nudge", Nudge, {None}, Falling, 2},
        {"halves", Halves, {None}, Falling, 3},
        {"attraction", Attraction, {None}, Falling, 3},
        {"winch", Winch, {None}, Falling, 2},
        {"hoist", Hoist, {None}, Falling, 3},
        {"orbit", Orbit, {None}, Falling, 1},
        {"axis", Axis, {None}, Falling, 3},
        {"lever", Lever, {None}, Falling, 2},
        {"record", Record, {None}, Falling, 2},
        {"sucker", Sucker, {None}, Falling, 3},
        {"abseil", Abseil, {None}, Falling, 4},
        {"gun", Gun, {None}, Falling, 3},
        {"reel", Reel, {None}, Falling, 3},
        {"guillotine", Guillotine, {None}, Falling, 1},
        {"somersault", Somersault, {None}, Inverted, 2},
    };
}

}  // namespace Tandwick
