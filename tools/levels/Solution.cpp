/*
 * Converts a solution between its text and a list of timed touches. Reading splits the text,
 * parses each touch word by word, checks that its parts suit its kind, and sorts by step. Writing
 * puts the parts in the order in which reading expects them, so the two must change together.
 */
#include "Solution.h"

#include <sstream>

#include "Engine/Data/JsonReader.h"

namespace Tandwick {
namespace {

// In the order of TimedTouch::Kind, since a verb's index is cast to a kind and back: "drag" is at
// 2, as Kind::Drag is.
constexpr std::array<std::string_view, 5> kVerbs{"cut", "tap", "drag", "gravity", "attractor"};

bool IsComplete(const TimedTouch& touch) {
    const bool isNamed = !touch.target.empty();
    switch (touch.kind) {
        case TimedTouch::Kind::Cut:
            return isNamed && touch.points.empty();
        case TimedTouch::Kind::Tap:
            return touch.points.size() == (isNamed ? 0 : 1);
        case TimedTouch::Kind::Drag:
            return !isNamed && touch.duration > 0 && !touch.points.empty();
        default:
            return !isNamed && touch.points.empty();
    }
}

/// Says whether all of the text made sense.
bool Read(std::istream& words, TimedTouch& touch) {
    std::string verb;
    words >> touch.step >> verb;
    const auto known = std::ranges::find(kVerbs, verb);
    // A step that isn't a number stops the stream, so the verb stays empty and matches nothing.
    if (known == kVerbs.end() || touch.step < 0) {
        return false;
    }
    touch.kind = static_cast<TimedTouch::Kind>(known - kVerbs.begin());
    if (touch.kind == TimedTouch::Kind::Drag) {
        words >> touch.duration;
    }
    // A letter here means a name, anything else a coordinate, so a name has to begin with a
    // letter.
    if (std::isalpha((words >> std::ws).peek())) {
        words >> touch.target;
    }
    // Points are read in pairs to the end of the text: "90 tap 3" fails for want of a Y.
    while (!(words >> std::ws).eof()) {
        Vec2& point = touch.points.emplace_back();
        if (!(words >> point.x >> point.y)) {
            return false;
        }
    }
    return IsComplete(touch);
}

}  // namespace

TimedTouch TimedTouch::Parse(std::string_view text) {
    std::istringstream words{std::string(text)};
    TimedTouch touch;
    if (!Read(words, touch)) {
        throw DataError(
            fmt::format("\"{}\" is no touch: expected a step and then cut NAME, tap NAME, tap X Y, "
                        "drag STEPS X Y..., gravity or attractor",
                        text));
    }
    return touch;
}

std::string TimedTouch::ToString() const {
    std::string text = fmt::format("{} {}", step, kVerbs[static_cast<std::size_t>(kind)]);
    if (kind == Kind::Drag) {
        text += fmt::format(" {}", duration);
    }
    if (!target.empty()) {
        text += " " + target;
    }
    for (const Vec2& point : points) {
        text += fmt::format(" {} {}", point.x, point.y);
    }
    return text;
}

Solution ParseSolution(std::string_view text) {
    Solution solution;
    std::istringstream touches{std::string(text)};
    // Blanks are skipped first, so a semicolon at the very end adds no touch, whereas an empty one
    // between two others reaches Parse and throws.
    for (std::string touch; std::getline(touches >> std::ws, touch, ';');) {
        solution.push_back(TimedTouch::Parse(touch));
    }
    // Stable, so that touches of the same step keep the order in which they were written.
    std::ranges::stable_sort(solution, {}, &TimedTouch::step);
    return solution;
}

std::string ToString(const Solution& solution) {
    std::string text;
    for (const TimedTouch& touch : solution) {
        text += (text.empty() ? "" : "; ") + touch.ToString();
    }
    return text;
}

}  // namespace Tandwick
