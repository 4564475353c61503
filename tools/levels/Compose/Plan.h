#pragma once

#include <optional>
#include <string>

#include "Compose/Motif.h"
#include "Day.h"

namespace Tandwick {

class Dice;

/// What a level is to be made of, before anything has a place.
struct Plan {
    std::vector<const Motif*> chain;
    bool isNight = false;
    bool hasSpikes = false;

    /// A chain that suits the weekday and features the month's elements, or nothing if the dice gave none. The days
    /// take turns at the month's motifs; each `detour` passes the turn on, for a day that its own does not suit.
    /// A `wanted` motif, unless empty, is in every chain, as when the month's live event needs its elements.
    static std::optional<Plan> Draw(Dice& dice, Day day, int detour, std::string_view wanted = {});

    int Touches() const;
    int Preparations() const;
    /// Such as "swing > bubble > pop".
    std::string ToString() const;
};

}  // namespace Tandwick
