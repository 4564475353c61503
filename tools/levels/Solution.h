#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// One thing that the player does. As text, with a name being that of an object of the level:
///
///     40 cut NAME              swipes through that rope, or the one tied to that object, wherever it is then
///     90 tap NAME | tap X Y
///     120 drag STEPS X Y X Y...   presses the first point, and moves through the others at an even pace
///     200 gravity | attractor  presses the game scene's button
struct TimedTouch {
    enum class Kind { Cut, Tap, Drag, Gravity, Attractor };

    /// When it takes effect: a cut's finger comes down a little earlier.
    int step = 0;
    Kind kind = Kind::Tap;
    std::string target;
    /// In level space.
    std::vector<Vec2> points;
    int duration = 0;

    /// Throws a DataError that quotes the text.
    static TimedTouch Parse(std::string_view text);
    std::string ToString() const;
};

/// A way through a level, in order of step. There is one finger, so a touch waits for the one before it to end.
using Solution = std::vector<TimedTouch>;

/// Touches are parted by semicolons.
Solution ParseSolution(std::string_view text);
std::string ToString(const Solution& solution);

}  // namespace Tandwick
