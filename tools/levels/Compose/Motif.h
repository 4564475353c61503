#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Tandwick {

class Draft;

/// How the candy travels when a motif takes it over or hands it on.
enum class Travel {
    /// The level has not begun.
    None,
    Falling,
    /// Falling up, with gravity flipped.
    Inverted,
    InBubble,
    OnRocket,
    /// At rest on the water.
    Afloat,
    /// Under a snail.
    Diving,
    /// Up or down with the water.
    OnTide,
};

/// An idea for a stretch of a level. Its figures are the ranges within which it still looks and plays as meant.
struct Motif {
    std::string_view name;
    void (*apply)(Draft&);
    std::vector<Travel> takes;
    /// With `None`, the candy travels on as it came.
    Travel gives;
    /// All of them, and those that come before the candy is first moved.
    int touches = 0;
    int preparations = 0;
};

/// How a level begins: what the candy hangs on, and how it gets off.
std::vector<Motif> Openings();
/// What catches the candy and lets it go again.
std::vector<Motif> Catchers();
/// What turns the candy in its flight.
std::vector<Motif> Deflectors();
std::vector<Motif> WaterMotifs();

}  // namespace Tandwick
