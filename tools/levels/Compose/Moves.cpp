/*
 * Adds touches, and the rails, keys and pumps they act on, to a draft whose future is worked out
 * by rehearsal. Both cuts go the same way: they move the earliest step up to the draft's next
 * touch step, rehearse far enough ahead, pick a step from the path, then add the cut and let the
 * candy go. The functions keep no state of their own; the draft and its dice carry it from call to
 * call.
 */
#include "Compose/Moves.h"

namespace Tandwick::Moves {
namespace {

/// More than one swing to and fro.
constexpr int kSwingSteps = 150;
constexpr int kAimingTries = 12;

/// Whether the throw from a step goes somewhere new, and those from a little earlier and later go there too.
bool IsGoodRelease(const Draft& draft, int step, Vec2 entry) {
    constexpr float kLookAhead = 6.0f;
    constexpr float kLeastGain = 4.0f;
    const Spot spot = draft.At(step);
    int steps = 1;
    // Counts the steps a free flight needs to get 6 units away, which sets both the target and how
    // long the shifted throws are followed.
    while (Distance(draft.Predict(spot.position, spot.velocity, steps), spot.position) < kLookAhead) {
        ++steps;
    }
    const Vec2 target = draft.Predict(spot.position, spot.velocity, steps);
    // With 20 steps to the target, a shifted throw is followed for steps 1 to 39, so it may come
    // by sooner or later, but must pass within 1.3 units.
    const auto passesTarget = [&](int shift) {
        const Spot other = draft.At(step + shift);
        return std::ranges::any_of(std::views::iota(1, 2 * steps), [&](int each) {
            return Distance(draft.Predict(other.position, other.velocity, each), target) < 1.3f;
        });
    };
    return std::abs(target.x - entry.x) >= kLeastGain && passesTarget(-draft.slack()) && passesTarget(draft.slack()) &&
           draft.IsOpenThrow(spot.position, spot.velocity, kLookAhead + 1.0f);
}

}  // namespace

// The random shift matters only within 2.5 units of the middle: from x = 4 the sum stays between
// 1.5 and 6.5, which gives -1, while from x = 1 it may fall on either side.
float RoomySide(Draft& draft, Vec2 point) {
    return -Sign(point.x + draft.dice().Between(-2.5f, 2.5f));
}

// Rounds to multiples of 15, so 52 becomes 45 and 53 becomes 60.
float Squared(float degrees) {
    return std::round(degrees / 15.0f) * 15.0f;
}

void CutOnTheSwing(Draft& draft, const std::string& hook, int earliest, Vec2 entry) {
    earliest = std::max(earliest, draft.NextTouchStep());
    draft.Rehearse(earliest + kSwingSteps + draft.slack());
    std::vector<int> steps;
    // The check also looks `slack` steps past a candidate, so the candidates end that far before
    // the path does.
    for (int step = earliest; step + draft.slack() < std::ssize(draft.path()); ++step) {
        if (IsGoodRelease(draft, step, entry)) {
            steps.push_back(step);
        }
    }
    Demand(!steps.empty());
    // The earlier of two, since nobody waits for a second swing without need.
    const int step = std::min({draft.dice().OneOf(steps), draft.dice().OneOf(steps)});
    draft.TouchOnTime(Cut(step, hook));
    draft.LetGo(step);
}

void CutAtRest(Draft& draft, const std::string& hook, int earliest) {
    constexpr int kLongestWait = 70;
    earliest = std::max(earliest, draft.NextTouchStep());
    draft.Rehearse(earliest + kLongestWait);
    const auto speed = [&](int step) { return Length(draft.At(step).velocity); };
    // A touch before may come late, and the candy comes to rest as much later.
    const int step = std::ranges::min(std::views::iota(earliest, earliest + kLongestWait), {}, speed) + draft.slack();
    // The slack can carry the step beyond the stretch rehearsed above, so the rehearsal is
    // extended to cover it.
    draft.Rehearse(step + 1);
    draft.TouchOnTime(Cut(step, hook));
    draft.LetGo(step);
}

float Aim(Draft& draft, Vec2 from, float speed, float minDegrees, float maxDegrees) {
    for (int tries = 0; tries < kAimingTries; ++tries) {
        // Rounding to 5 degrees can leave the range a little: a draw of 32 gives 30.
        const float angle = std::round(draft.dice().Between(minDegrees, maxDegrees) / 5.0f) * 5.0f;
        const Vec2 direction = Direction(angle);
        // Nearly upright throws are refused: 85, 90 and 95 degrees fail, while 80 passes.
        if (std::abs(direction.x) > 0.15f && draft.IsOpenThrow(from, direction * speed, 13.0f)) {
            return angle;
        }
    }
    throw Rejected();
}

std::string AddRail(Draft& draft, const std::string& element, const std::string& component, Vec2 start, float reach,
                    const std::string& settings) {
    const float length = Tidy(std::abs(reach));
    // For a reach to the left, the element sits at the far end and the offset brings the rider
    // back to `start`: with start x = 2 and reach -6, the rail begins at -4 with an offset of 6.
    const std::string offset = reach < 0.0f ? fmt::format(R"(, "initialOffset": {})", length) : "";
    return draft.Add({element, start + Vec2(std::min(reach, 0.0f), 0.0f), 0.0f,
                      fmt::format(R"("{}": {{ "length": {}{} }}{}{})", component, length, offset,
                                  settings.empty() ? "" : ", ", settings)});
}

TimedTouch Slide(int step, Vec2 start, float reach, float stepsPerUnit) {
    // A little past the end, so that the rail decides where the rider stops.
    return Drag(step, RoundToInt(std::abs(reach) * stepsPerUnit),
                {start, start + Vec2(reach + Sign(reach) * 0.8f, 0.0f)});
}

// The finger moves in straight pieces of at most 45 degrees, to stay near the circle: 180 degrees
// give 4 pieces, 100 degrees give 3.
TimedTouch Turn(int step, int duration, Vec2 center, Vec2 handle, float degrees) {
    const int corners = CeilToInt(std::abs(degrees) / 45.0f);
    std::vector<Vec2> points;
    for (int corner = 0; corner <= corners; ++corner) {
        points.push_back(center + Rotated(handle, degrees * static_cast<float>(corner) / static_cast<float>(corners)));
    }
    return Drag(step, duration, points);
}

std::string AddKey(Draft& draft, const std::string& element) {
    Dice& dice = draft.dice();
    return draft.Add({element, {dice.Side() * 7.5f, dice.OneOf(std::array{-15.0f, -15.0f, -9.0f, 15.0f})}});
}

void Blow(Draft& draft, const Spot& spot, float minLift, float maxLift) {
    const float lift = Squared(draft.dice().Between(minLift, maxLift));
    const float angle = RoomySide(draft, spot.position) > 0.0f ? lift : 180.0f - lift;
    // The pump stands 3 to 5 units behind the spot, against the direction it blows in, so that it
    // points at the candy.
    const Vec2 position = spot.position - Direction(angle) * draft.dice().Between(3.0f, 5.0f);
    draft.TouchOnTime(Tap(spot.step, draft.Add({"Pump", position, angle})));
}

}  // namespace Tandwick::Moves
