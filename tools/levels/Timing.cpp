#include "Timing.h"

#include "DailyRules.h"
#include "Day.h"

namespace Tandwick {
namespace {

/// A play that takes this much longer than the solution has gone wrong.
constexpr int kPatience = 2 * 60;

constexpr int kWinningLeeway = 8;
constexpr int kDailyStarsLeeway = 4;
constexpr int kMondayStarsLeeway = 8;
/// The last steps before the calendar's levels, and the lessons, forgive the most.
constexpr int kLearningLeeway = 10;

}  // namespace

std::optional<Leeway> Leeway::For(std::string_view levelName) {
    if (const std::optional<Day> day = Day::Parse(levelName)) {
        return Leeway{kWinningLeeway, day->IsEasy() ? kMondayStarsLeeway : kDailyStarsLeeway};
    }
    if (levelName.starts_with("Practice") || levelName.starts_with("Tutorial")) {
        return Leeway{kLearningLeeway, kLearningLeeway};
    }
    return std::nullopt;
}

std::vector<TouchWindow> MeasureWindows(Stage& stage, const Template<LevelInfo>& level, const Solution& solution,
                                        int reach) {
    const int patience = level->hint.recordLength + kPatience;
    std::vector<TouchWindow> windows;
    for (std::size_t touch = 0; touch < solution.size(); ++touch) {
        TouchWindow window{reach, reach};
        for (const int direction : {1, -1}) {
            bool keepsStars = true;
            for (int shift = 1; shift <= reach; ++shift) {
                const Play play = stage.Try(level, Shifted(solution, touch, direction * shift, false), patience);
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

void CheckTiming(Stage& stage, const Template<LevelInfo>& level, const Solution& solution, Leeway leeway) {
    if (!stage.Try(level, solution, level->hint.recordLength + kPatience).IsPerfect()) {
        throw DataError("its solution does not give every star");
    }
    const std::vector<TouchWindow> windows = MeasureWindows(stage, level, solution, leeway.Reach());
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

}  // namespace Tandwick
