#include <fmt/ranges.h>

#include "Compose/Motif.h"
#include "Compose/Moves.h"

namespace Tandwick {
namespace {

using namespace Moves;

/// For a player to see that the candy is held, and to answer.
constexpr int kBeat = 40;

/// Rehearses until the candy has come so near to something that will hold it, and gives the step for the next touch.
int AwaitCatch(Draft& draft, const Spot& spot, Vec2 holder, float reach) {
    draft.Rehearse(spot.step + 4 * kBeat);
    return std::max(draft.ArrivalAt(holder, reach) + kBeat, draft.NextTouchStep());
}

/// A place for a hook beside the flight, from which a rope of that reach makes a swing.
Vec2 Beside(Draft& draft, const Spot& spot, float reach) {
    return Tidy(spot.position + Vec2(RoomySide(draft, spot.position) * reach * draft.dice().Between(0.7f, 0.85f), 0));
}

std::string AddGrabbingHook(Draft& draft, const Spot& spot, float reach) {
    reach = Tidy(reach);
    return draft.Add({"GrabbingHook", Beside(draft, spot, reach), 0.0f,
                      fmt::format(R"("GrabbingHook": {{ "radius": {} }})", reach)});
}

/// A hook throws its rope at the passing candy, which swings on.
void Catch(Draft& draft) {
    const Spot spot = draft.Ahead(5.0f, 14.0f);
    CutOnTheSwing(draft, AddGrabbingHook(draft, spot, draft.dice().Between(4.0f, 6.0f)), spot.step + 20, spot.position);
}

/// A hook leads a bubble round to above itself.
void Tether(Draft& draft) {
    const Spot spot = draft.Ahead(4.0f, 10.0f);
    const std::string hook = AddGrabbingHook(draft, spot, draft.dice().Between(4.5f, 6.0f));
    const int step = spot.step + draft.dice().Between(120, 170);
    draft.Touch(Cut(step, hook));
    draft.LetGo(step);
    Demand(std::abs(draft.At(step).position.x - spot.position.x) > 2.5f);
}

/// The hook that catches the candy is on a rail.
void RailCatch(Draft& draft) {
    const Spot spot = draft.Ahead(5.0f, 13.0f);
    const float side = RoomySide(draft, spot.position);
    const Vec2 rider = Tidy(spot.position + Vec2(side * draft.dice().Between(1.0f, 2.5f), 0.0f));
    const float reach = Tidy(side * draft.dice().Between(6.0f, 11.0f));
    const std::string rail = AddRail(draft, "SliderWithGrabbingHook", "SliderWithHook", rider, reach,
                                     R"("overrides": { "Rider": { "GrabbingHook": { "radius": 3.5 } } })");
    draft.Touch(Slide(spot.step + kBeat, rider, reach, 9.0f));
    CutAtRest(draft, rail, 0);
}

/// The swing takes its own rope into a blade.
void Saw(Draft& draft) {
    const Spot spot = draft.Ahead(5.0f, 13.0f);
    const float reach = draft.dice().Between(5.8f, 7.0f);
    const Vec2 hook = draft.PositionOf(AddGrabbingHook(draft, spot, reach));
    const float side = Sign(hook.x - spot.position.x);
    const Vec2 blade = hook + Direction(-90.0f + side * draft.dice().Between(35.0f, 65.0f)) * 3.2f;
    draft.Add({"Blade", blade});
    draft.Rehearse(spot.step + 2 * kBeat);
    int step = spot.step;
    while (Capsule{hook, draft.At(step).position}.GapTo(blade) > 1.3f) {
        ++step;
    }
    draft.LetGo(step + 4);
    Demand(Distance(draft.Ahead(7.0f, 7.0f).position, hook) > reach * 1.3f);
}

void RiseIn(Draft& draft, const Spot& spot) {
    draft.LetGo(spot.step + 12);
    Demand(draft.At(spot.step + 70).velocity.y > 0.0f);
}

void Bubble(Draft& draft) {
    const Spot spot = draft.Ahead(5.0f, 22.0f);
    draft.Add({"Bubble", spot.position});
    RiseIn(draft, spot);
}

void Pop(Draft& draft) {
    const Spot spot = draft.Ahead(5.0f, 14.0f);
    draft.TouchOnTime(Tap(spot.step, "Candy"));
    draft.LetGo(spot.step);
    Demand(draft.At(spot.step + 25).velocity.y < 0.0f);
}

/// One tap makes the ghost a bubble.
void GhostBubble(Draft& draft) {
    const Spot spot = draft.Ahead(5.0f, 22.0f);
    draft.Prepare(Tap(0, draft.Add({"Ghost", spot.position})));
    RiseIn(draft, spot);
}

/// Two taps make the ghost a hook.
void GhostHook(Draft& draft) {
    const Spot spot = draft.Ahead(5.0f, 14.0f);
    const std::string ghost = draft.Add({"Ghost", Beside(draft, spot, 4.5f)});
    draft.Prepare(Tap(0, ghost));
    draft.Prepare(Tap(0, ghost));
    // The hook is an object of its own, named after its template.
    Demand(draft.Count("GrabbingHook") == 0);
    CutOnTheSwing(draft, "GrabbingHook", spot.step + 20, spot.position);
}

void Cannon(Draft& draft) {
    constexpr float kShotSpeed = 0.55f;
    const Spot spot = draft.Ahead(6.0f, 22.0f);
    const float angle = Aim(draft, spot.position + Vec2(0.0f, 1.5f), kShotSpeed, 20.0f, 160.0f);
    const std::string cannon = draft.Add({"Cannon", spot.position, angle - 90.0f});
    const int step = AwaitCatch(draft, spot, spot.position, 2.4f);
    draft.Touch(Tap(step, cannon));
    draft.LetGoFromRest(step);
}

/// The candy goes into one lantern and comes out of another. A third may tempt the player.
void Lanterns(Draft& draft) {
    Dice& dice = draft.dice();
    const Spot spot = draft.Ahead(6.0f, 22.0f);
    const Vec2 exit = dice.Between(Vec2(-7.5f, -2.0f), Vec2(7.5f, 15.5f));
    Demand(std::abs(exit.x - spot.position.x) > 5.0f);
    draft.Add({"Lantern", spot.position});
    const std::string lantern = draft.Add({"Lantern", exit});
    if (draft.Count("Lantern") == 2 && dice.Chance(0.5f)) {
        draft.Add({"Lantern", dice.Between(Vec2(-7.5f, -12.0f), Vec2(7.5f, 15.5f))});
    }
    const int step = AwaitCatch(draft, spot, spot.position, 1.9f) + 10;
    draft.Touch(Tap(step, lantern));
    draft.LetGoFromRest(step + 2);
    draft.ArrivalAt(exit, 1.0f);
}

void ThroughChute(Draft& draft, int turns) {
    constexpr float kThrowSpeed = 0.42f;
    const Spot spot = draft.Ahead(6.0f, 20.0f);
    const float entry = Squared(AngleOf(-spot.velocity) + draft.dice().Between(-35.0f, 35.0f));
    const float exit = entry + draft.dice().Side() * 90.0f;
    Demand(draft.IsOpenThrow(spot.position, Direction(exit) * kThrowSpeed, 9.0f));
    const float rotation = std::min(entry, exit) + 90.0f * static_cast<float>(turns);
    const std::string chute = draft.Add({"BambooChute", spot.position, rotation});
    for (int turn = 0; turn < turns; ++turn) {
        draft.Prepare(Tap(0, chute));
    }
    draft.Rehearse(spot.step + 2 * kBeat);
    const int thrown = draft.ArrivalAt(draft.PositionOf(chute), 0.05f);
    draft.LetGoFromRest(thrown + 12);
    Demand(Dot(draft.Ahead(2.0f, 2.0f).Heading(), Direction(exit)) > 0.8f);
}

void Chute(Draft& draft) {
    ThroughChute(draft, 0);
}

/// The chute faces the wrong way until it is turned.
void TurnedChute(Draft& draft) {
    ThroughChute(draft, 1);
}

/// A ribbon takes the candy round a bend or two.
void Ribbon(Draft& draft) {
    Dice& dice = draft.dice();
    const Spot spot = draft.Ahead(4.5f, 14.0f);
    float heading = AngleOf(spot.velocity);
    float bend = dice.Side() * dice.Between(35.0f, 55.0f);
    const int count = dice.Between(5, 8);
    const int inflection = dice.Between(3, 6);
    Vec2 point = spot.position;
    std::vector<std::string> keyPoints;
    for (int index = 0; index < count; ++index) {
        if (index > 0) {
            point += Direction(heading) * 3.8f;
            bend = index == inflection ? -bend : bend;
            heading += bend;
        }
        keyPoints.push_back(fmt::format(R"({{ "template": "Elements/PathPoint", "position": [{}, {}] }})",
                                        Tidy(point.x), Tidy(point.y)));
    }
    Demand(Distance(point, spot.position) > 6.0f);
    draft.Add({.element = "MagicPath",
               .settings = fmt::format("\"children\": [\n      {}\n    ]", fmt::join(keyPoints, ",\n      "))});
    draft.Rehearse(spot.step + 30 * count);
    draft.LetGoFromRest(draft.ArrivalAt(point, 1.2f) + 4);
}

/// An arm takes the candy round by quarter turns, and drops it.
void CarryByHand(Draft& draft, int turns) {
    Dice& dice = draft.dice();
    const Spot spot = draft.Ahead(5.0f, 16.0f);
    const float length = Tidy(dice.Between(4.0f, 6.5f));
    const int angle = 45 * dice.Between(-3, 4);
    const Vec2 arm = Direction(static_cast<float>(angle)) * length;
    const Vec2 base = Tidy(spot.position - arm);
    const Vec2 end = base + Rotated(arm, -90.0f * static_cast<float>(turns));
    Demand(std::abs(end.x - spot.position.x) > 3.5f);
    draft.Add(
        {"RoboHand", base, 0.0f, fmt::format(R"("RoboHandSegment": {{ "length": {}, "angle": {} }})", length, angle)});
    for (int degrees = 30; degrees <= 90 * turns; degrees += 30) {
        draft.KeepClear({base, base + Rotated(arm, static_cast<float>(-degrees)), 0.8f});
    }
    int step = AwaitCatch(draft, spot, spot.position, 1.7f);
    for (int turn = 0; turn < turns; ++turn, step += kBeat + 10) {
        draft.Touch(Tap(step, base));
    }
    draft.Touch(Tap(step, end));
    draft.LetGoFromRest(step);
    Demand(Distance(draft.At(step).position, end) < 0.5f);
}

void Hand(Draft& draft) {
    CarryByHand(draft, 1);
}

void Crane(Draft& draft) {
    CarryByHand(draft, 2);
}

/// Switches a new magnet on at that spot, and gives its name and the step by which it holds the candy.
std::pair<std::string, int> Attract(Draft& draft, const Spot& spot) {
    const Vec2 offset = draft.dice().Between(Vec2(6.0f, -3.0f), Vec2(13.0f, 9.0f));
    const Vec2 position = spot.position + offset * Vec2(RoomySide(draft, spot.position), 1.0f);
    const std::string magnet = draft.Add({"Magnet", position});
    draft.TouchOnTime(Tap(spot.step, magnet));
    return {magnet, AwaitCatch(draft, spot, position, 2.9f)};
}

void Magnet(Draft& draft) {
    const auto [magnet, step] = Attract(draft, draft.Ahead(4.0f, 12.0f));
    draft.Touch(Tap(step, magnet));
    draft.LetGoFromRest(step);
}

/// One magnet hands the candy to the next.
void Relay(Draft& draft) {
    const int held = Attract(draft, draft.Ahead(4.0f, 12.0f)).second;
    const auto [magnet, step] = Attract(draft, draft.At(held));
    draft.Touch(Tap(step, magnet));
    draft.LetGoFromRest(step);
}

void Launch(Draft& draft, const std::string& element, int turns) {
    const Spot spot = draft.Ahead(6.0f, 18.0f);
    const float angle = Squared(draft.dice().Between(-30.0f, 210.0f));
    Demand(Angle(Direction(angle), spot.velocity) > 40.0f && Angle(Direction(angle), spot.velocity) < 155.0f);
    Demand(kFlyingRoom.Contains(spot.position + Direction(angle) * 11.0f));
    const std::string rocket = draft.Add({element, spot.position, angle + 45.0f * static_cast<float>(turns)});
    for (int turn = 0; turn < turns; ++turn) {
        draft.Prepare(Tap(0, rocket));
    }
    draft.LetGo(spot.step + 12);
}

void Rocket(Draft& draft) {
    Launch(draft, "Rocket", 0);
}

/// The rocket points the wrong way until it is turned.
void Launcher(Draft& draft) {
    Launch(draft, "RocketLauncher", 1);
}

/// The candy settles on steam, which is turned up until a pump can reach it.
void Geyser(Draft& draft) {
    const Spot spot = draft.Ahead(5.0f, 13.0f);
    Demand(std::abs(spot.velocity.x) < 0.1f && spot.velocity.y < 0.0f);
    const Vec2 position = spot.position - Vec2(0.0f, 4.0f);
    const std::string pipe = draft.Add({"SteamPipe", position});
    draft.KeepClear({position, position + Vec2(0.0f, 5.0f), 1.0f});
    draft.Touch(Tap(spot.step + kBeat, pipe));
    const int step = spot.step + 3 * kBeat;
    draft.Rehearse(step + 1);
    Demand(Distance(draft.At(step).position, position + Vec2(0.0f, 8.7f)) < 1.8f);
    Blow(draft, draft.At(step), 0.0f, 35.0f);
    draft.LetGo(step + 10);
}

/// The candy rides on steam that is slid along a rail, and falls when it is pulled away.
void Hover(Draft& draft) {
    const Spot spot = draft.Ahead(4.0f, 10.0f);
    Demand(std::abs(spot.velocity.x) < 0.1f && spot.velocity.y < 0.0f);
    const Vec2 rider = Tidy(spot.position - Vec2(0.0f, 8.0f));
    const float reach = Tidy(RoomySide(draft, rider) * draft.dice().Between(7.0f, 10.0f));
    AddRail(draft, "SliderWithFan", "SliderWithFan", rider, reach);
    draft.Touch(Slide(spot.step + kBeat, rider, reach, 17.0f));
    const int step = draft.NextTouchStep() + 20;
    draft.Touch(Slide(step, rider + Vec2(reach, 0.0f), -reach, 2.6f));
    draft.LetGo(step + 20);
    Demand(std::abs(draft.At(step).position.x - rider.x - reach) < 1.5f);
}

}  // namespace

std::vector<Motif> Catchers() {
    using enum Travel;
    return {
        {"catch", Catch, {Falling, Inverted}, None, 1},
        {"tether", Tether, {InBubble}, None, 1},
        {"rail-catch", RailCatch, {Falling}, None, 2},
        {"saw", Saw, {Falling}, None},
        {"bubble", Bubble, {Falling}, InBubble},
        {"pop", Pop, {InBubble}, Falling, 1},
        {"ghost-bubble", GhostBubble, {Falling}, InBubble, 1, 1},
        {"ghost-hook", GhostHook, {Falling}, None, 3, 2},
        {"cannon", Cannon, {Falling}, None, 1},
        {"lanterns", Lanterns, {Falling, InBubble}, Falling, 1},
        {"chute", Chute, {Falling}, None},
        {"turned-chute", TurnedChute, {Falling}, None, 1, 1},
        {"ribbon", Ribbon, {Falling}, None},
        {"hand", Hand, {Falling, InBubble}, Falling, 2},
        {"crane", Crane, {Falling, InBubble}, Falling, 3},
        {"magnet", Magnet, {Falling}, None, 2},
        {"relay", Relay, {Falling}, None, 3},
        {"rocket", Rocket, {Falling, OnRocket}, OnRocket},
        {"launcher", Launcher, {Falling, OnRocket}, OnRocket, 1, 1},
        {"geyser", Geyser, {Falling}, None, 2},
        {"hover", Hover, {Falling}, None, 2},
    };
}

}  // namespace Tandwick
