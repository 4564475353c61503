/*
 * Puts one level through a chain of checks, and the first that fails ends it with an exception.
 * The recorded hint and the live plays come first, then the checks that depend on the level's
 * name. All of them play on the one Stage.
 */
#include "Verify.h"

#include "DailyRules.h"
#include "GlumphReach.h"
#include "LevelFile.h"
#include "QuestFruit.h"
#include "Stage.h"
#include "Timing.h"

namespace Tandwick {
namespace {

constexpr std::array kFrameRates{30, 60, 144};

// A bad outcome is reported by the play's summary, even if problems were logged too. A good one
// still fails on its first logged problem.
void Require(bool isGood, const Play& play, std::string_view how) {
    if (!isGood || !play.problems.empty()) {
        throw DataError(fmt::format("{}: {}", how, isGood ? play.problems.front() : play.Summary()));
    }
}

}  // namespace

void VerifyLevel(Stage& stage, const LevelFile& file) {
    const std::string name = file.path.stem();
    const Template<LevelInfo> level = stage.Load(file.text, name);
    if (!level->hint.IsPlayable()) {
        throw DataError("it has no hint");
    }
    const Play replay = stage.Replay(level);
    Require(replay.IsPerfect(), replay, "the hint");
    for (const int framesPerSecond : kFrameRates) {
        const Play live = stage.PlayLive(level, framesPerSecond);
        Require(live.IsWon(), live, fmt::format("live at {} frames a second", framesPerSecond));
    }
    if (const std::optional<Day> day = Day::Parse(name)) {
        CheckDailyRules(stage, file, *day);
    }
    // Measured by the first call in the process to get this far, and kept for later levels. If the
    // measuring or the check throws, the static stays unset and the next call tries again.
    static const GlumphOutline glumph = [&] {
        GlumphOutline measured = GlumphOutline::Measure(stage);
        CheckGlumphLook(measured);
        return measured;
    }();
    // Glumph's reach is judged over plays that the timing makes anyway, where there are such.
    const std::optional<Leeway> leeway = Leeway::For(name);
    if (leeway) {
        GlumphWatch watch(glumph);
        CheckTiming(stage, level, file.GetSolution(), *leeway, &watch);
    } else {
        CheckGlumphReach(stage, level, file.GetSolution(), glumph);
    }
    if (level->metadata.originalTemplateName != file.Name()) {
        throw DataError(
            fmt::format("its metadata names it \"{}\", not {}", level->metadata.originalTemplateName, file.Name()));
    }
    // A level that the calendar or the lessons open is begun while its page is being drawn.
    if (leeway) {
        CheckIntro(stage, level, file.GetSolution(), *leeway);
    }
    if (IsEventLevel(file.Name())) {
        CheckQuestFruit(stage, level, replay);
    }
}

}  // namespace Tandwick
