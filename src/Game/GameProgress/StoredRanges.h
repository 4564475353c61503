#pragma once

#include "Engine/Data/JsonReader.h"
#include "Game/GameProgress/GameProgress.h"

namespace Tandwick::StoredRanges {

/// A level has ten stars, and no record of it counts more.
inline constexpr int kStarsOfALevel = 10;
/// League levels go from 1 up, 0 before the first season; the boards' scores hold no more than 7.
inline constexpr int kMostLeagueLevel = 7;

/// Holds each number of a progress record that was just read, from the device or from a cloud copy, to the range
/// that its rules give it. A number outside is set to the nearest end of it, with one warning that names its path
/// below `json`, the value it was read from.
void Hold(GameProgress& progress, const JsonReader& json);

}  // namespace Tandwick::StoredRanges
