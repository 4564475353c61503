#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Data/Codec.h"

namespace Tandwick {

class Stage;

/// The figures of one day's level.
struct LevelStats {
    std::string name;
    std::string motifs;
    int touches = 0;
    int steps = 0;
    int kinds = 0;
    /// Every kind of element that it has, in order.
    std::vector<std::string> kindsUsed;
    /// The kinds without which the solution fails, or a slip in it ends another way.
    std::vector<std::string> kindsThatMatter;
    /// Of the touch with the least room, in steps to each side: to win, and to take every star.
    int narrowestToWin = 0;
    int narrowestToKeepStars = 0;
    bool keepsTheRules = false;

    static LevelStats Measure(Stage& stage, const std::string& name);

    RECORD(LevelStats, (name, motifs, touches, steps, kinds, kindsUsed, kindsThatMatter, narrowestToWin,
                        narrowestToKeepStars, keepsTheRules))
};

/// A table of the months, their narrowest windows, the shape of the week and the kinds. The last line counts the
/// levels, and the kinds that matter often enough.
std::string FormatStats(std::span<const LevelStats> levels);

}  // namespace Tandwick
