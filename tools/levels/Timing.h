#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Stage.h"

namespace Tandwick {

/// How many steps, early or late, a touch of a level's solution may be made with the others on time. A player who
/// misses a window by a hair learns nothing, so the puzzle is to lie in seeing what to do, not in hitting a frame.
struct Leeway {
    /// Every touch moved by up to this much still wins.
    int toWin = 0;
    /// And by up to this much still takes every star.
    int toKeepStars = 0;

    int Reach() const { return std::max(toWin, toKeepStars); }

    /// What a level of that name must allow: a day's level, a practice level or a lesson. Others need none.
    static std::optional<Leeway> For(std::string_view levelName);
};

/// How far one touch was measured to move, to both sides, and still win or still take every star. Each figure is the
/// lesser of the two sides, and stops at the reach it was measured to.
struct TouchWindow {
    int toWin = 0;
    int toKeepStars = 0;
};

/// The windows of each touch of `solution`, up to `reach` steps to each side. The solution itself is to be perfect.
std::vector<TouchWindow> MeasureWindows(Stage& stage, const Template<LevelInfo>& level, const Solution& solution,
                                        int reach);

/// Throws a DataError that names the first touch whose window is narrower than the leeway.
void CheckTiming(Stage& stage, const Template<LevelInfo>& level, const Solution& solution, Leeway leeway);

}  // namespace Tandwick
