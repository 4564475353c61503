/*
 * Reads a level's text into placements and compares the room that they take. ReadLayout makes a
 * Placement of each object, whose size and kind come from the table of outlines, and ShapeOf turns
 * that into capsules in level space. Overlap tests and the fingerprint work on these capsules, so
 * an object without a shape plays no part in them. Kinds are views of the table's literals and
 * stay valid after the layout and the text are gone.
 */
#include "Layout.h"

#include <fmt/ranges.h>

#include "Engine/Data/Codec.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"

namespace Tandwick {
namespace {

using enum Placement::Body;

/// An element as it is drawn: a capsule along its x axis.
struct Outline {
    std::string_view element;
    std::string_view kind;
    float radius = 0.0f;
    // From the middle to the centre of either round end, so the radius comes on top: a Bouncer is
    // 2 * (1.5 + 0.9) = 4.8 long and 1.8 wide.
    float halfLength = 0.0f;
    Placement::Body body = Open;
};

// Each template that a level uses needs a row, or Placement::Read fails. A radius of 0 gives no
// shape, and an empty kind is left out of the sets of kinds.
constexpr Outline kOutlines[] = {
    {"AttractorButton", "attractor", 1.9f, 0.0f, Solid},
    {"AxisElement", "axis", 1.7f},
    {"BambooChute", "chute", 2.2f},
    {"BigBouncer", "big bouncer", 0.9f, 3.0f},
    {"Blade", "blade", 1.3f},
    {"Bomb", "bomb", 1.2f},
    {"Bouncer", "bouncer", 0.9f, 1.5f},
    {"Bubble", "bubble", 1.7f},
    {"Candy", "", 1.0f},
    {"CandyLeft", "split candy", 0.9f},
    {"CandyRight", "split candy", 0.9f},
    {"Cannon", "cannon", 2.1f},
    {"CircularHook", "circular mover", 0.7f},
    {"FixedSteamPipe", "steam pipe", 1.4f, 0.0f, Solid},
    {"FloatingDuck", ""},
    {"Ghost", "ghost", 2.2f},
    {"Glumph", "", 2.5f},
    {"GrabbingHook", "grabbing hook", 0.7f},
    {"GravityButton", "gravity switcher", 1.9f, 0.0f, Solid},
    {"Hook", "hook", 0.7f},
    {"Lantern", "lantern", 1.9f},
    {"LockedBouncer", "bouncer", 0.9f, 1.5f},
    {"LooseBlade", "blade", 1.3f},
    {"MagicPath", "magic path", 1.5f, 0.0f, Backdrop},
    {"Magnet", "magnet", 1.5f, 0.0f, Solid},
    {"Night", ""},
    {"NightLight", "night light", 1.1f},
    {"NightStar", "", 0.85f},
    {"OneWayWall", "one-way wall", 0.5f, 3.6f},
    {"PullingRopeGun", "rope gun", 1.4f, 0.0f, Solid},
    {"Pump", "pump", 1.6f, 0.0f, Solid},
    {"RoboHand", "robo hand", 0.9f},
    {"Rocket", "rocket", 1.6f},
    {"RocketLauncher", "rocket launcher", 2.0f},
    {"Rope", ""},
    {"RopeGun", "rope gun", 1.4f, 0.0f, Solid},
    {"RopeWheel", "rope wheel", 2.2f},
    {"RotatingRecord", "rotating record", 1.5f, 0.0f, Backdrop},
    {"SliderWithBouncer", "rail bouncer", 0.9f},
    {"SliderWithFan", "rail steam pipe", 1.0f},
    {"SliderWithGrabbingHook", "rail hook", 0.8f},
    {"SliderWithHook", "rail hook", 0.8f},
    {"Snail", "snail", 1.2f},
    {"Spikes3", "spikes", 0.7f, 0.8f},
    {"Spikes5", "spikes", 0.7f, 1.8f},
    {"Spikes7", "spikes", 0.7f, 2.8f},
    {"Spikes9", "spikes", 0.7f, 3.8f},
    {"Star", "", 0.85f},
    {"SteamPipe", "steam pipe", 1.4f, 0.0f, Solid},
    {"SuctionCup", "suction cup", 1.2f},
    {"Teleport", "teleport", 1.8f},
    {"TriggerZone", "trigger zone", 1.5f},
    {"UncuttableRope", "chain"},
    {"Water", "water"},
    {"WaterPlug", "water plug", 1.5f, 0.0f, Solid},
    {"WaterSource", "water source", 1.7f, 0.0f, Solid},
};

template <class T>
T ValueOr(const JsonReader& object, std::string_view key, T fallback) {
    const std::optional<JsonReader> value = object.Find(key);
    return value ? value->As<T>() : fallback;
}

std::vector<Capsule> ShapeOf(const JsonReader& object, const Outline& outline, Vec2 position) {
    if (outline.radius == 0.0f || object.Find("RotatingChildElement")) {
        return {};
    }
    const float angle = ValueOr(object, "rotation", 0.0f);
    // Rails and arms reach out from their position, as far as their component says.
    for (const auto& [key, component] : object.Members()) {
        if (key.starts_with("SliderWith") || key == "RoboHandSegment") {
            const Vec2 direction = Direction(angle + ValueOr(component, "angle", 0.0f));
            return {{position, position + direction * component.At("length").As<float>(), outline.radius}};
        }
    }
    if (const std::optional<JsonReader> keyPoints = object.Find("children")) {
        std::vector<Capsule> ribbon;
        for (const JsonReader& keyPoint : keyPoints->Items()) {
            const Vec2 to = position + keyPoint.At("position").As<Vec2>();
            // The first key point gives a disc and each later one a stretch from the point before:
            // A, B and C become AA, AB and BC.
            ribbon.push_back({ribbon.empty() ? to : ribbon.back().to, to, outline.radius});
        }
        return ribbon;
    }
    const Vec2 half = Direction(angle) * outline.halfLength;
    return {{position - half, position + half, outline.radius * ValueOr(object, "scale", 1.0f)}};
}

/// The objects, from the left edge of them all and the bottom one, to the nearest unit.
std::string Describe(const Layout& layout, Vec2 mirror) {
    auto shown = layout | std::views::filter([](const Placement& each) { return !each.shape.empty(); });
    Vec2 corner = kPage.max;
    for (const Placement& each : shown) {
        // Adding both ends gives twice the middle, which is halved only below. Middles at x = -3
        // and 1 give -6 and 2, so the corner is -6 and the objects stand at 0 and 4.
        corner = glm::min(corner, each.shape.front().from * mirror + each.shape.back().to * mirror);
    }
    std::multiset<std::string> objects;
    for (const Placement& each : shown) {
        const Vec2 at = (each.shape.front().from * mirror + each.shape.back().to * mirror - corner) * 0.5f;
        // Sorting makes the order of the objects in the level irrelevant, and a multiset still
        // counts equal ones separately.
        objects.insert(fmt::format("{} {} {}", each.kind, RoundToInt(at.x), RoundToInt(at.y)));
    }
    return fmt::to_string(fmt::join(objects, ","));
}

}  // namespace

float Capsule::GapTo(Vec2 point) const {
    // How far along the line the point lies. From (0, 0) to (4, 0) with radius 1, the point (1, 3)
    // gives 4 / 16 = 0.25, so the nearest spot is (1, 0) and the gap 3 - 1 = 2. A disc has no
    // length to divide by.
    const float share = from == to ? 0.0f : Dot(point - from, to - from) / SqrLength(to - from);
    return Distance(point, Lerp(from, to, share)) - radius;
}

float Capsule::GapTo(const Capsule& other) const {
    // Where the lines cross, their ends may still be far apart, so the tests below would miss it.
    // Otherwise the shortest way between two lines starts at an end of one of them.
    if (from != to && other.from != other.to && GeometryHelpers::SegmentsIntersect(from, to, other.from, other.to)) {
        return -radius - other.radius;
    }
    return std::min(std::min(GapTo(other.from), GapTo(other.to)) - other.radius,
                    std::min(other.GapTo(from), other.GapTo(to)) - radius);
}

float Capsule::GapTo(std::span<const Vec2> points) const {
    float gap = std::numeric_limits<float>::infinity();
    for (const Vec2& point : points) {
        gap = std::min(gap, GapTo(point));
    }
    return gap;
}

bool Capsule::IsOnPage() const {
    // With radius 1, both ends must lie within -9 to 9 across and -17 to 17 up. The line between
    // them then does too.
    const Rect room = kPage.Expanded(Vec2(-radius));
    return room.Contains(from) && room.Contains(to);
}

Placement Placement::Read(const JsonReader& object) {
    const std::string_view path = object.At("template").String();
    // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole path.
    const std::string_view element = path.substr(path.rfind('/') + 1);
    const Outline* outline = std::ranges::find(kOutlines, element, &Outline::element);
    if (outline == std::end(kOutlines)) {
        // Fail must not return, since the outline would be read past the table's end.
        object.Fail(fmt::format("the level tool does not know how large a {} is", element));
    }
    const Vec2 position = ValueOr(object, "position", Vec2());
    return {std::string(element), outline->kind, position, outline->body, ShapeOf(object, *outline, position)};
}

bool Placement::Overlaps(const Placement& other, float margin) const {
    if ((IsStar() && other.body == Backdrop) || (other.IsStar() && body == Backdrop)) {
        return false;
    }
    return std::ranges::any_of(shape, [&](const Capsule& mine) {
        // Bodies that just touch do not overlap at margin 0; at 0.5, a gap of 0.3 counts.
        return std::ranges::any_of(other.shape, [&](const Capsule& theirs) { return mine.GapTo(theirs) < margin; });
    });
}

Layout ReadLayout(std::string_view levelText) {
    const JsonDocument document(levelText, JsonStyle::Authored, "the level");
    Layout layout;
    for (const JsonReader& object : document.Root().At("overrides").At("Objects").At("children").Items()) {
        layout.push_back(Placement::Read(object));
    }
    return layout;
}

std::set<std::string_view> AllKinds() {
    std::set<std::string_view> kinds;
    std::ranges::transform(kOutlines, std::inserter(kinds, kinds.end()), &Outline::kind);
    kinds.erase("");
    return kinds;
}

std::set<std::string_view> KindsOf(const Layout& layout) {
    std::set<std::string_view> kinds;
    std::ranges::transform(layout, std::inserter(kinds, kinds.end()), &Placement::kind);
    kinds.erase("");
    return kinds;
}

std::string Fingerprint(const Layout& layout) {
    // Mirroring a layout only swaps the two descriptions, so the smaller is the same for both.
    return std::min(Describe(layout, {1.0f, 1.0f}), Describe(layout, {-1.0f, 1.0f}));
}

}  // namespace Tandwick
