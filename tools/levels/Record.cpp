/*
 * Plays a solution on the stage, either to store it with its hint or to report how it went.
 * Recording is strict and throws at the first failed check, while tracing accepts a loss or missed
 * touches and tells of them.
 */
#include "Record.h"

#include <fmt/ranges.h>

#include "LevelFile.h"
#include "Stage.h"

namespace Tandwick {
namespace {

constexpr std::size_t kStepsBetweenTraces = 4;
constexpr int kLongestTrace = 20 * 60;

}  // namespace

std::string RecordHint(Stage& stage, LevelFile& file, const Solution& solution) {
    if (solution.empty()) {
        throw DataError("it has no solution yet: give its touches");
    }
    const Play play = stage.Record(stage.Load(file.text, file.path.string()), solution);
    if (!play.problems.empty()) {
        throw DataError(play.problems.front());
    }
    // Checked apart from the result, because a play can win with every star although one of its
    // touches hit nothing.
    if (play.misses > 0) {
        throw DataError(fmt::format("{} of the touches found nothing of that name to cut or tap", play.misses));
    }
    if (!play.IsPerfect()) {
        throw DataError(play.Summary());
    }
    file.SetSolution(solution, play.hint);
    return play.Summary();
}

std::string TracePlay(Stage& stage, const LevelFile& file, const Solution& solution) {
    const Play play = stage.Try(stage.Load(file.text, file.path.string()), solution, kLongestTrace);
    std::string text = fmt::format("{}, taken at {}; {} missed", play.Summary(), play.starSteps, play.misses);
    // The path starts with the candy's place before the first step, so an index is a step number:
    // ten entries give lines for 0, 4 and 8.
    for (std::size_t step = 0; step < play.path.size(); step += kStepsBetweenTraces) {
        text += fmt::format("\n{:5} {:7.2f} {:7.2f}", step, play.path[step].x, play.path[step].y);
    }
    return text;
}

}  // namespace Tandwick
