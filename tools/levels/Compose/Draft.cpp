/*
 * Keeps a level's objects, touches and rehearsed path in step with each other while motifs build
 * it up. Append checks each new object against the layout, the reserved rooms and the settled
 * path; LetGo then plays the level's text, compares the result with the settled play and moves the
 * settled step on. Most later questions, such as At, Ahead and ArrivalAt, read the path of the
 * latest rehearsal, so they are out of date once an object or a touch is added. A failed Demand
 * may leave a draft half changed.
 */
#include "Compose/Draft.h"

#include <fmt/ranges.h>

#include "DailyRules.h"
#include "Stage.h"
#include "Timing.h"

namespace Tandwick {
namespace {

/// The candy's, in units a step squared.
constexpr float kGravity = -45.0f / (60.0f * 60.0f);

/// After the page is drawn, even for a cut made as early as may be: its finger comes down a few steps before it.
constexpr int kFirstTouchStep = kPageDrawnStep + 15;
// Each preparation has a slot of this length. With two of them, the candy's first move comes at
// least 110 steps after the first touch.
constexpr int kStepsOfPreparation = 55;
/// For a finger to get from one place to the next.
constexpr int kStepsBetweenTouches = 22;
/// How far a rehearsal looks past the settled play.
constexpr int kFlightSteps = 260;

// A star needs just 0.3 of this, which is 0.15.
constexpr float kMarginBetweenObjects = 0.5f;
constexpr float kCandyRadius = 1.0f;
constexpr float kRopeRadius = 0.1f;
/// Steam wavers, so that two plays differ by this much.
constexpr float kLargestWaver = 0.4f;
/// A flight that was begun early or late must pass this near to the intended one, so far along it.
constexpr float kLargestStray = 1.4f;
// Measured in a straight line from the settled spot.
constexpr float kStrayMeasuredAt = 5.0f;

// Leaves out whatever equals the default after rounding: a position of (0.04, 0) is not written,
// and a rotation of 350 becomes -10.
std::string Format(const Piece& piece, const std::string& name) {
    std::string line = fmt::format(R"({{ "template": "Elements/{}")", piece.element);
    if (name != piece.element) {
        line += fmt::format(R"(, "name": "{}")", name);
    }
    if (const Vec2 position = Tidy(piece.position); position != Vec2()) {
        line += fmt::format(R"(, "position": [{}, {}])", position.x, position.y);
    }
    if (const int rotation = RoundToInt(DeltaAngle(0.0f, piece.rotation)); rotation != 0) {
        line += fmt::format(R"(, "rotation": {})", rotation);
    }
    return line + (piece.settings.empty() ? "" : ", ") + piece.settings + " }";
}

}  // namespace

Draft::Draft(Stage& stage, Dice& dice, int slack, int preparations)
    : m_stage(&stage),
      m_dice(&dice),
      m_slack(slack),
      m_firstMoveStep(kFirstTouchStep + preparations * kStepsOfPreparation),
      m_gravity(kGravity) {}

std::string Draft::Text() const {
    const std::string_view metadata =
        Count("Night") > 0 ? ",\n  \"LevelInfo\": { \"metadata\": { \"isDarkenedLevel\": true } }" : "";
    return fmt::format(R"({{
  "template": "Gameplay/Level",
  "overrides": {{ "Objects": {{ "children": [
    {}
  ] }} }}{}
}}
)",
                       fmt::join(m_lines, ",\n    "), metadata);
}

std::string Draft::Add(const Piece& piece) {
    return Append(piece, false);
}

std::string Draft::AddOnPath(const Piece& piece) {
    return Append(piece, true);
}

std::string Draft::Append(const Piece& piece, bool mayMeetPath) {
    // Stars and ropes all share their element's name. Of the others, a second Bouncer becomes
    // Bouncer_2.
    const bool needsName = !piece.element.ends_with("Star") && !piece.element.ends_with("Rope");
    const int number = needsName ? Count(piece.element) + 1 : 1;
    const std::string name = number == 1 ? piece.element : fmt::format("{}_{}", piece.element, number);
    const std::string line = Format(piece, name);

    // Read back from the finished line, so that the checks see the same rounded numbers as the
    // rehearsal.
    const Placement placement = Placement::Read(JsonDocument(line, JsonStyle::Authored).Root());
    Demand(HasRoomFor(placement));
    for (const Capsule& part : placement.shape) {
        // Just the settled part has to be clear. The flight after it may be blocked, which is how
        // a motif puts something in the candy's way.
        Demand(mayMeetPath || m_settledStep == 0 ||
               part.GapTo(std::span(m_path).first(m_settledStep + 1)) >= kCandyRadius);
    }
    // PositionOf finds a name's index and uses it in the layout, so these three must grow
    // together, and only once all checks have passed.
    m_lines.push_back(line);
    m_names.push_back(name);
    m_layout.push_back(placement);
    return name;
}

bool Draft::HasRoomFor(const Placement& placement) const {
    const bool isStar = placement.IsStar();
    const auto isFree = [&](const Capsule& part) {
        const auto meets = [&](const Capsule& room) { return room.GapTo(part) < 0.0f; };
        // Stars may lie in reserved room, but no part of them may leave the page.
        return part.IsOnPage() && (isStar || std::ranges::none_of(m_reserved, meets));
    };
    const auto crowds = [&](const Placement& other) {
        return placement.Overlaps(other, kMarginBetweenObjects * (isStar ? 0.3f : 1.0f));
    };
    return std::ranges::all_of(placement.shape, isFree) && std::ranges::none_of(m_layout, crowds);
}

void Draft::Tie(const std::string& from, const std::string& to, float length, const std::string& rope) {
    const std::string slack = length > 0.0f ? fmt::format(R"(, "ropeLength": {})", Tidy(length)) : "";
    Add({.element = rope, .settings = fmt::format(R"("Rope": {{ "from": "{}", "to": "{}"{} }})", from, to, slack)});
    // Where a rider is, only its carrier knows.
    if (from.find('/') == std::string::npos) {
        // Comes after Add, or the rope could clash with its own room.
        m_reserved.push_back({PositionOf(from), PositionOf(to), kRopeRadius});
    }
}

// Binds objects that are added later; those already placed are not checked.
void Draft::KeepClear(const Capsule& room) {
    Demand(room.IsOnPage());
    m_reserved.push_back(room);
}

Vec2 Draft::PositionOf(const std::string& name) const {
    // An unknown name makes `at` throw std::out_of_range, which is not a Rejected.
    return m_layout.at(std::ranges::find(m_names, name) - m_names.begin()).position;
}

int Draft::Count(std::string_view element) const {
    return static_cast<int>(std::ranges::count(m_layout, element, &Placement::element));
}

int Draft::NextTouchStep() const {
    // A drag at step 200 that lasts 30 steps leaves the finger free for the next touch at 252.
    const int free = m_solution.empty() ? 0 : m_solution.back().step + m_solution.back().duration;
    return std::max(free + kStepsBetweenTouches, m_firstMoveStep);
}

void Draft::Touch(const TimedTouch& touch) {
    Demand(touch.step >= NextTouchStep());
    m_solution.push_back(touch);
}

void Draft::TouchOnTime(const TimedTouch& touch) {
    Touch(touch);
    m_timedSteps.push_back(touch.step);
}

void Draft::Prepare(TimedTouch touch) {
    touch.step = kFirstTouchStep + m_preparations * kStepsOfPreparation;
    // Goes in after the earlier preparations and before all other touches, which keeps the
    // solution in order of time.
    m_solution.insert(m_solution.begin() + m_preparations++, touch);
}

Play Draft::Try(const Solution& solution, int steps) const {
    const auto staysOnPage = [](const Play& play) { return kPage.Contains(play.path.back()); };
    return m_stage->Try(m_stage->Load(Text()), solution, steps, staysOnPage);
}

void Draft::Rehearse(int steps) {
    Play play = Try(m_solution, steps);
    Demand(play.misses == 0 && play.problems.empty() && std::ssize(play.path) > m_settledStep);
    // A new object or preparation must not disturb what was settled before, so the old and new
    // paths are compared before the old one is replaced.
    for (int step = 1; step < m_settledStep; ++step) {
        Demand(Distance(play.path[step], m_path[step]) <= kLargestWaver);
    }
    m_path = std::move(play.path);
}

void Draft::LetGo(int step) {
    Rehearse(step + kFlightSteps);
    Demand(step < std::ssize(m_path));
    const auto way = std::span(m_path).first(step + 1);
    Demand(std::ranges::all_of(way, [](Vec2 point) { return kFlyingRoom.Contains(point); }));
    for (const Placement& object : m_layout) {
        // The path is that of the candy's centre: it may touch a solid object, but not pass
        // through it.
        Demand(object.body != Placement::Body::Solid || object.shape.front().GapTo(way) > 0.0f);
    }
    // Set before the check below, which measures from the new settled step.
    m_settledStep = step;
    DemandForgiveness();
}

void Draft::LetGoFromRest(int step) {
    LetGo(step);
    // Cleared after LetGo, so the touches that led to the hold are tested one last time.
    m_timedSteps.clear();
}

// Plays each timed touch once too early and once too late, with the others unchanged. With a slack
// of 3, a cut at step 200 is tried at 197 and 203. The candy may get to the target at another
// time, as long as it passes within 1.4 of it.
void Draft::DemandForgiveness() const {
    // A candy that comes to rest is measured there.
    int measured = m_settledStep;
    while (measured + 1 < std::ssize(m_path) && Distance(m_path[measured], m_path[m_settledStep]) < kStrayMeasuredAt) {
        ++measured;
    }
    Demand(kFlyingRoom.Contains(m_path[measured]));
    const Capsule target = Capsule::Disc(m_path[measured], kLargestStray);
    for (const int step : m_timedSteps) {
        const std::size_t touch = std::ranges::find(m_solution, step, &TimedTouch::step) - m_solution.begin();
        for (const int shift : {-m_slack, m_slack}) {
            const Play play = Try(Shifted(m_solution, touch, shift, false), measured + kStepsBetweenTouches);
            // The length is checked first, since subspan needs a path that reaches the settled
            // step.
            Demand(std::ssize(play.path) > m_settledStep &&
                   target.GapTo(std::span(play.path).subspan(m_settledStep)) <= 0.0f);
        }
    }
}

Spot Draft::At(int step) const {
    Demand(step > 0 && step < std::ssize(m_path));
    return {step, m_path[step], m_path[step] - m_path[step - 1]};
}

Spot Draft::Ahead(float nearest, float farthest) const {
    std::vector<float> distances;
    float distance = 0.0f;
    for (int step = m_settledStep + 1; step < std::ssize(m_path) && kFlyingRoom.Contains(m_path[step]); ++step) {
        distance += Distance(m_path[step], m_path[step - 1]);
        distances.push_back(distance);
    }
    Demand(distance >= nearest);
    const float chosen = m_dice->Between(nearest, std::min(farthest, distance));
    // `distances` starts one step after the settled one. If it holds 0.5, 1.1 and 1.8 and 1.0 is
    // chosen, the second entry is found, two steps after the settled step.
    return At(m_settledStep + 1 + static_cast<int>(std::ranges::lower_bound(distances, chosen) - distances.begin()));
}

int Draft::ArrivalAt(Vec2 point, float distance) const {
    int step = m_settledStep + 1;
    // Ends in a rejection by At if the candy never comes that near.
    while (Distance(At(step).position, point) > distance) {
        ++step;
    }
    return step;
}

Vec2 Draft::Predict(Vec2 position, Vec2 velocity, int steps) const {
    const auto time = static_cast<float>(steps);
    // Gravity is added to the velocity before each move, so two steps fall 1 + 2 = 3 times its
    // amount, which is what time * (time + 1) / 2 gives.
    return position + velocity * time + Vec2(0.0f, m_gravity * time * (time + 1.0f) / 2.0f);
}

bool Draft::IsOpenThrow(Vec2 position, Vec2 velocity, float distance) const {
    Vec2 last = position;
    // Looks at every second step and uses up the distance by the straight line between those
    // points. Hooks and candies do not count as obstacles.
    for (int steps = 2; distance > 0.0f; steps += 2) {
        const Vec2 next = Predict(position, velocity, steps);
        const auto isHit = [&](const Placement& object) {
            return object.kind != "hook" && !object.element.starts_with("Candy") &&
                   std::ranges::any_of(object.shape, [&](const Capsule& part) { return part.GapTo(next) < 0.5f; });
        };
        if (!kFlyingRoom.Contains(next) || std::ranges::any_of(m_layout, isHit)) {
            return false;
        }
        distance -= Distance(std::exchange(last, next), next);
    }
    return true;
}

TimedTouch Cut(int step, std::string target) {
    return {step, TimedTouch::Kind::Cut, std::move(target), {}};
}

TimedTouch Tap(int step, std::string target) {
    return {step, TimedTouch::Kind::Tap, std::move(target), {}};
}

TimedTouch Tap(int step, Vec2 point) {
    return {step, TimedTouch::Kind::Tap, {}, {Tidy(point)}};
}

TimedTouch Drag(int step, int duration, std::vector<Vec2> points) {
    std::ranges::transform(points, points.begin(), [](Vec2 point) { return Tidy(point); });
    return {step, TimedTouch::Kind::Drag, {}, std::move(points), duration};
}

Vec2 Tidy(Vec2 point) {
    return {Tidy(point.x), Tidy(point.y)};
}

// Rounds by way of whole tenths: 1.26 becomes 12.6, then 13, then 1.3.
float Tidy(float length) {
    return static_cast<float>(RoundToInt(length * 10.0f)) / 10.0f;
}

}  // namespace Tandwick
