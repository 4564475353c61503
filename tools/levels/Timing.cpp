/*
 * Finds out how far the touches of a solution may stray in time, by playing the level again with
 * one touch moved a step further each time. MeasureWindows gathers the figures, CheckTiming holds
 * them against a Leeway, and CheckIntro looks at the opening alone. A GlumphWatch can ride along
 * on the same plays, which saves playing them again for its own check.
 */
#include "Timing.h"

#include "DailyRules.h"
#include "Day.h"
#include "GlumphReach.h"

namespace Tandwick {
namespace {

/// A play that takes this much longer than the solution has gone wrong.
constexpr int kPatience = 2 * 60;

// These are steps to each side. CheckIntro also uses the winning leeway as the most that the first
// finger may come early.
constexpr int kWinningLeeway = 8;
constexpr int kDailyStarsLeeway = 4;
constexpr int kMondayStarsLeeway = 8;
/// The last steps before the calendar's levels, and the lessons, forgive the most.
constexpr int kLearningLeeway = 10;

}  // namespace

// An easy day gets 8 steps to win and 8 for the stars, and another day 8 and 4. The day is tried
// first, so the prefixes count only for names that are not days.
std::optional<Leeway> Leeway::For(std::string_view levelName) {
    if (const std::optional<Day> day = Day::Parse(levelName)) {
        return Leeway{kWinningLeeway, day->IsEasy() ? kMondayStarsLeeway : kDailyStarsLeeway};
    }
    if (levelName.starts_with("Practice") || levelName.starts_with("Tutorial")) {
        return Leeway{kLearningLeeway, kLearningLeeway};
    }
    return std::nullopt;
}

namespace {

/// Plays the level, and has Glumph's watch judge the play if it follows plays so shifted.
Play Try(Stage& stage, const Template<LevelInfo>& level, const Solution& played, int shift, GlumphWatch* glumph) {
    const bool isFollowed = glumph && GlumphWatch::Follows(shift);
    const Play play = stage.Try(level, played, level->hint.recordLength + kPatience,
                                isFollowed ? glumph->Follow() : Stage::Watcher());
    if (isFollowed) {
        glumph->Judge(play, played);
    }
    return play;
}

}  // namespace

// Walks outward from the right time, first late and then early, and stops a side at its first lost
// play. A later shift that would win again is therefore not counted. If a star is first missed at
// 5 steps late and at 7 early, toKeepStars is 4.
std::vector<TouchWindow> MeasureWindows(Stage& stage, const Template<LevelInfo>& level, const Solution& solution,
                                        int reach, GlumphWatch* glumph) {
    std::vector<TouchWindow> windows;
    for (std::size_t touch = 0; touch < solution.size(); ++touch) {
        TouchWindow window{reach, reach};
        for (const int direction : {1, -1}) {
            bool keepsStars = true;
            for (int shift = 1; shift <= reach; ++shift) {
                const Solution played = Shifted(solution, touch, direction * shift, false);
                const Play play = Try(stage, level, played, direction * shift, glumph);
                // A lost play is not perfect either, so toKeepStars never ends up above toWin. The
                // flag keeps the first miss on this side as the one that counts, while the walk
                // goes on for toWin.
                if (keepsStars && !play.IsPerfect()) {
                    keepsStars = false;
                    window.toKeepStars = std::min(window.toKeepStars, shift - 1);
                }
                if (!play.IsWon()) {
                    window.toWin = std::min(window.toWin, shift - 1);
                    break;
                }
            }
        }
        windows.push_back(window);
    }
    return windows;
}

// The unshifted play comes first, since the windows mean nothing around a solution that is not
// perfect. Measuring stops at the greater leeway: with 8 and 4 the reach is 8, and a touch that
// wins throughout gets exactly 8 and passes.
void CheckTiming(Stage& stage, const Template<LevelInfo>& level, const Solution& solution, Leeway leeway,
                 GlumphWatch* glumph) {
    if (!Try(stage, level, solution, 0, glumph).IsPerfect()) {
        throw DataError("its solution does not give every star");
    }
    const std::vector<TouchWindow> windows = MeasureWindows(stage, level, solution, leeway.Reach(), glumph);
    for (std::size_t touch = 0; touch < solution.size(); ++touch) {
        const std::string quoted = solution[touch].ToString();
        if (windows[touch].toWin < leeway.toWin) {
            throw DataError(fmt::format("\"{}\" wins only within {} steps of its time", quoted, windows[touch].toWin));
        }
        if (windows[touch].toKeepStars < leeway.toKeepStars) {
            throw DataError(fmt::format("\"{}\" takes every star only within {} steps of its time", quoted,
                                        windows[touch].toKeepStars));
        }
    }
}

void CheckIntro(Stage& stage, const Template<LevelInfo>& level, const Solution& solution, Leeway leeway) {
    const HintLevelRecord& hint = level->hint;
    // A press of a button of the game scene is kept apart from the other touches.
    int firstFinger = hint.inputEvents.front().simulationStep;
    for (const std::vector<int>* presses : {&hint.gravitySwitchSteps, &hint.attractorEnabledSteps}) {
        firstFinger = presses->empty() ? firstFinger : std::min(firstFinger, presses->front());
    }
    // With a leeway of 8 a first finger at step 128 just passes, as 128 - 8 is 120, and one at 127
    // fails.
    if (firstFinger - leeway.toWin < kPageDrawnStep) {
        throw DataError(
            fmt::format("its first finger comes down at step {}, and {} steps early is before the page "
                        "is drawn at step {}",
                        firstFinger, leeway.toWin, kPageDrawnStep));
    }
    // The step limit grows by the same second, so the late play has as much patience left as one
    // on time. A win is enough here, even with stars missed.
    const Play late =
        stage.Try(level, Shifted(solution, 0, kSecondLook, true), hint.recordLength + kSecondLook + kPatience);
    if (!late.IsWon()) {
        throw DataError(fmt::format("with every touch a second late, it is {}", late.Summary()));
    }
}

}  // namespace Tandwick
