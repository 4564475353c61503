/*
 * Plays a day's level over and over to boil it down to figures, and lays the figures of many
 * levels out as text tables. Measuring needs a Stage and many plays, while the formatting works on
 * finished LevelStats alone. The tables rest on the order of the span: months are cut where the
 * first three letters of the name change, and neighbours in the span count as neighbouring days.
 * Names must parse as days, since the weekday, the difficulty and the leeway are read from them.
 */
#include "Stats.h"

#include <fmt/ranges.h>

#include "DailyRules.h"
#include "Layout.h"
#include "LevelFile.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Stage.h"
#include "Timing.h"

namespace Tandwick {
namespace {

// A kind that matters in fewer levels than this is marked in the last table and left out of the
// closing count.
constexpr int kFewestLevelsOfKind = 5;
constexpr float kStepsPerSecond = 60.0f;
/// Windows are measured so far to each side; a wider one shows as this.
constexpr int kMeasuredReach = 10;

// Plays the solution with one kind of element taken out. The objects are destroyed from the
// watcher after the first step, because Try opens the level itself and the caller has no earlier
// moment to reach them. Entry i of the layout must describe child i of the objects container.
Play TryWithout(Stage& stage, const Template<LevelInfo>& level, const Solution& solution, const Layout& layout,
                std::string_view kind) {
    return stage.Try(level, solution, kLongestSolution, [&](const Play& play) {
        if (play.steps == 1) {
            const auto& children = ObjectTracker::GetAny<LevelInfo>()->objectsContainer->Children();
            // The references are copied first, so that destroying an object cannot shift the
            // indexes or cut short the life of one still to be visited.
            const std::vector<Ref<SceneObject>> objects(children.begin(), children.end());
            for (std::size_t i = 0; i < layout.size(); ++i) {
                if (layout[i].kind == kind) {
                    objects[i]->Destroy();
                }
            }
        }
        return true;
    });
}

// For most kinds, one play without them is enough: they matter if the solution is then no longer
// perfect. Spikes would pass that test unnoticed, so slips of the solution are played with and
// without them, and one differing pair settles it.
bool Matters(Stage& stage, const Template<LevelInfo>& level, const Solution& solution, const Layout& layout,
             std::string_view kind) {
    const auto endsAnotherWay = [&](const Solution& played) {
        const Play with = stage.Try(level, played, kLongestSolution);
        const Play without = TryWithout(stage, level, played, layout, kind);
        // Two plays count as the same if they end at the same step with as many stars. Ending at
        // step 212 with 9 stars differs from step 212 with 10.
        return with.steps != without.steps || with.starSteps.size() != without.starSteps.size();
    };
    // An obstacle is never in the way of the solution itself.
    return kind == "spikes" ? std::ranges::any_of(Slips(solution), endsAnotherWay)
                            : !TryWithout(stage, level, solution, layout, kind).IsPerfect();
}

/// Such as "2-5", over the levels that `isCounted` picks.
template <class Pick, class Figure>
std::string Spread(std::span<const LevelStats> levels, Pick isCounted, Figure figure) {
    std::vector<float> values;
    for (const LevelStats& level : levels) {
        if (std::invoke(isCounted, *Day::Parse(level.name))) {
            values.push_back(static_cast<float>(std::invoke(figure, level)));
        }
    }
    // Three significant digits keep the columns narrow: 2 and 5 give "2-5", and 12.34 would show
    // as 12.3. With no level picked there is no minimum to take, hence the dash.
    return values.empty() ? "-" : fmt::format("{:.3g}-{:.3g}", std::ranges::min(values), std::ranges::max(values));
}

// Makes one row for a month, which must have at least one level. Levels with the same motifs
// string share an entry in chainUses, so its size is the number of different chains and its
// largest value the number of times the commonest one occurs.
std::string FormatMonth(std::span<const LevelStats> levels) {
    std::map<std::string, int> chainUses;
    std::set<std::string> kinds;
    for (const LevelStats& level : levels) {
        ++chainUses[level.motifs];
        kinds.insert(level.kindsThatMatter.begin(), level.kindsThatMatter.end());
    }
    const auto any = [](Day) { return true; };
    const auto seconds = [](const LevelStats& level) {
        // Rounded to a tenth of a second: 212 steps give 35.33 tenths, then 35, then 3.5 seconds.
        return std::round(static_cast<float>(level.steps) * 10.0f / kStepsPerSecond) / 10.0f;
    };
    return fmt::format(
        "{:5} {:6} {:5} {:6} {:7} {:5} {:>7} {:>6} {:>7} {:>13} {:>9}\n", levels.front().name.substr(0, 3),
        levels.size(), std::ranges::count_if(levels, &LevelStats::keepsTheRules), chainUses.size(),
        std::ranges::max(chainUses | std::views::values), kinds.size(), Spread(levels, any, &LevelStats::touches),
        Spread(levels, &Day::IsEasy, &LevelStats::touches), Spread(levels, &Day::IsHard, &LevelStats::touches),
        Spread(levels, &Day::IsHard, &LevelStats::kinds), Spread(levels, any, seconds));
}

/// Such as "Sep  to win 2 (Sep19)  every star 1 (Sep19)  within 8 and 4: 27".
std::string FormatNarrowest(std::span<const LevelStats> levels) {
    // Of equally narrow levels the first in the span is named. The result is dereferenced at once,
    // so the span must not be empty.
    const auto least = [&](int LevelStats::*figure) { return *std::ranges::min_element(levels, std::less(), figure); };
    const LevelStats& toWin = least(&LevelStats::narrowestToWin);
    const LevelStats& toKeepStars = least(&LevelStats::narrowestToKeepStars);
    return fmt::format(
        "{:5} {:>6} {:6} {:>10} {:6} {:>9}\n", levels.front().name.substr(0, 3), toWin.narrowestToWin, toWin.name,
        toKeepStars.narrowestToKeepStars, toKeepStars.name, std::ranges::count_if(levels, [](const LevelStats& level) {
            // A level that falls short in both figures still counts once.
            const Leeway leeway = Leeway::For(level.name).value();
            return level.narrowestToWin < leeway.toWin || level.narrowestToKeepStars < leeway.toKeepStars;
        }));
}

/// The touches that each weekday's levels take on average, and how many days in a row share their kinds of element.
std::string FormatWeek(std::span<const LevelStats> levels) {
    std::array<float, 7> touches{};
    std::array<int, 7> days{};
    int sameKinds = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The ISO weekday runs from 1 for Monday to 7 for Sunday, so one less is the index into
        // the arrays and kWeekdays.
        const unsigned weekday = Day::Parse(levels[i].name).value().Weekday().iso_encoding() - 1;
        touches[weekday] += static_cast<float>(levels[i].touches);
        ++days[weekday];
        // The lists are compared in order, element by element. The first level has no day before
        // it, so n levels make n - 1 pairs, and the total below is held at 0 for an empty span.
        sameKinds += i > 0 && levels[i].kindsUsed == levels[i - 1].kindsUsed;
    }
    constexpr std::array kWeekdays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    std::string text = "\nTouches on average:";
    for (std::size_t weekday = 0; weekday < kWeekdays.size(); ++weekday) {
        text +=
            fmt::format(" {} {:.1f}", kWeekdays[weekday], days[weekday] == 0 ? 0.0f : touches[weekday] / days[weekday]);
    }
    return text + fmt::format("\nNeighbouring days with the same kinds of element: {} of {}\n", sameKinds,
                              std::max<int>(std::ssize(levels) - 1, 0));
}

// Calls `format` once for each run of levels whose names share their first three letters, and
// joins the rows. A run holds at least its first level, so `format` is never given an empty span.
template <class Format>
std::string ForEachMonth(std::span<const LevelStats> levels, Format format) {
    std::string text;
    for (auto first = levels.begin(); first != levels.end();) {
        const auto last = std::find_if(first, levels.end(), [&](const LevelStats& level) {
            return level.name.compare(0, 3, first->name, 0, 3) != 0;
        });
        // The exchange hands the old start to the span and moves `first` on to the next month in
        // one go.
        text += format(std::span<const LevelStats>(std::exchange(first, last), last));
    }
    return text;
}

}  // namespace

// The name must be a day's. For another, value() throws std::bad_optional_access, which the catch
// for DataError below does not take.
LevelStats LevelStats::Measure(Stage& stage, const std::string& name) {
    const LevelFile file = LevelFile::Read(name);
    const Template<LevelInfo> level = stage.Load(file.text, name);
    const Layout layout = ReadLayout(file.text);
    const Solution solution = file.GetSolution();

    LevelStats stats;
    stats.name = name;
    stats.motifs = file.GetMotifs();
    stats.touches = static_cast<int>(solution.size());
    stats.steps = level->hint.recordLength;
    for (const std::string_view kind : KindsOf(layout)) {
        ++stats.kinds;
        stats.kindsUsed.emplace_back(kind);
        if (Matters(stage, level, solution, layout, kind)) {
            stats.kindsThatMatter.emplace_back(kind);
        }
    }
    // The reach of 10 is above the 8 steps that a day's leeway asks for at most, so a figure
    // stopped at the reach still passes the comparison below. The minimum needs at least one
    // window, and so a solution with at least one touch.
    const std::vector<TouchWindow> windows = MeasureWindows(stage, level, solution, kMeasuredReach);
    stats.narrowestToWin = std::ranges::min(windows | std::views::transform(&TouchWindow::toWin));
    stats.narrowestToKeepStars = std::ranges::min(windows | std::views::transform(&TouchWindow::toKeepStars));
    const Leeway leeway = Leeway::For(name).value();
    try {
        CheckDailyRules(stage, file, Day::Parse(name).value());
        // If the daily rules throw, this line is skipped and the flag keeps its initial false.
        stats.keepsTheRules = stats.narrowestToWin >= leeway.toWin && stats.narrowestToKeepStars >= leeway.toKeepStars;
    } catch (const DataError&) {
        // It is for `verify` to say why.
    }
    return stats;
}

std::string FormatStats(std::span<const LevelStats> levels) {
    std::string text = "month levels sound chains repeats kinds touches Monday weekend weekend-kinds   seconds\n";
    text += ForEachMonth(levels, FormatMonth);

    text += fmt::format("\nThe narrowest windows, in steps that a touch may move alone to each side (up to {}):\n",
                        kMeasuredReach);
    text += "month to-win  level  all-stars  level  too-narrow\n";
    text += ForEachMonth(levels, FormatNarrowest);
    text += FormatWeek(levels);

    text += "\nThe levels in which each kind matters:\n";
    int commonKinds = 0;
    for (const std::string_view kind : AllKinds()) {
        const auto count = std::ranges::count_if(
            levels, [&](const LevelStats& level) { return std::ranges::count(level.kindsThatMatter, kind) > 0; });
        // With 4 levels a kind is marked "too few", and with 5 it adds one to the count in the
        // last line.
        commonKinds += count >= kFewestLevelsOfKind;
        text += fmt::format("{:18} {:3}{}\n", kind, count, count < kFewestLevelsOfKind ? "  too few" : "");
    }
    return text + fmt::format("\nlevels {} kinds {}\n", levels.size(), commonKinds);
}

}  // namespace Tandwick
