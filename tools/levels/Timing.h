#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Stage.h"

namespace Tandwick {

class GlumphWatch;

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
/// Those of the plays that `glumph` follows, if it is given, it judges too.
std::vector<TouchWindow> MeasureWindows(Stage& stage, const Template<LevelInfo>& level, const Solution& solution,
                                        int reach, GlumphWatch* glumph = nullptr);

/// Throws a DataError that names the first touch whose window is narrower than the leeway, or the first play that
/// `glumph` finds wrong.
void CheckTiming(Stage& stage, const Template<LevelInfo>& level, const Solution& solution, Leeway leeway,
                 GlumphWatch* glumph = nullptr);

/// A new level opens with the page seen from afar while the level already runs: the camera swings in and a pencil
/// draws the page from the top down, which it has done by this step. Before it, a player cannot see what to do.
inline constexpr int kPageDrawnStep = 120;
/// A player who waits for the page and then takes the puzzle in is this much later than the hint.
inline constexpr int kSecondLook = 60;

/// Throws a DataError unless the hint's first finger, as early as the leeway lets it, comes down after the page is
/// drawn, and the touches still win when the first of them waits a second longer and the others follow it.
void CheckIntro(Stage& stage, const Template<LevelInfo>& level, const Solution& solution, Leeway leeway);

}  // namespace Tandwick
