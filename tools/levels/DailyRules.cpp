/*
 * Holds a day's level to the daily rules, and the year's levels to one another. CheckDailyRules
 * begins with what the file's text alone can show, the layout and the difficulty, and only then
 * loads the level and plays it on the stage; a broken rule throws through Require, so later checks
 * can count on earlier ones. FindFaultsOfYear collects its faults instead, so that one bad day
 * does not hide the next. The functions that alter a solution take it by value, which leaves the
 * caller's own as it was.
 */
#include "DailyRules.h"

#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Layout.h"
#include "LevelFile.h"
#include "Stage.h"

namespace Tandwick {
namespace {

constexpr int kSlipSteps = 18;

// The arguments are evaluated even if the rule holds; only the formatting waits for a fault.
template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> fault, Arguments&&... arguments) {
    if (!holds) {
        throw DataError(fmt::format(fault, std::forward<Arguments>(arguments)...));
    }
}

void CheckLayout(const Layout& layout) {
    const auto stars = std::ranges::count_if(layout, &Placement::IsStar);
    Require(stars == kDailyStars, "it has {} stars", stars);
    for (auto each = layout.begin(); each != layout.end(); ++each) {
        const auto& [x, y] = std::pair(each->position.x, each->position.y);
        Require(std::ranges::all_of(each->shape, &Capsule::IsOnPage), "the {} at {} {} leaves the page", each->element,
                x, y);
        // Only the placements before this one are compared, so each pair is met once and none is
        // compared with itself: 4 placements take 6 comparisons.
        for (auto other = layout.begin(); other != each; ++other) {
            Require(!each->Overlaps(*other), "the {} at {} {} overlaps a {}", each->element, x, y, other->element);
        }
    }
}

void CheckDifficulty(Day day, int touches, int kinds) {
    Require(touches > 0, "it has no solution");
    Require(!day.IsEasy() || touches <= kMostEasyTouches, "{} touches are too many for a Monday", touches);
    // A hard day needs both: 5 touches with 2 kinds of element fail just as 3 touches with 4 kinds
    // do.
    Require(!day.IsHard() || (touches >= kFewestHardTouches && kinds >= kFewestHardKinds),
            "{} touches and {} kinds of element are too few for a weekend", touches, kinds);
}

bool CutEverythingAtFirst(const Play& play) {
    // It is called throughout the play, but must cut just once, while the ropes are still whole.
    if (play.steps == 1) {
        for (Rope& rope : ObjectTracker::Get<Rope>()) {
            if (rope.IsCuttable()) {
                rope.CutAfterPoint(static_cast<int>(rope.links().size() / 2));
            }
        }
    }
    return true;
}

}  // namespace

Solution Shifted(Solution solution, std::size_t touch, int steps, bool withTheRest) {
    // For touches at 100, 160 and 220, moving touch 1 by 18 gives 100, 178 and 238 with the rest,
    // or 100, 178 and 220 without. The touch must be one of the solution's own.
    for (TimedTouch& each : std::span(solution).subspan(touch, withTheRest ? std::dynamic_extent : 1)) {
        each.step += steps;
    }
    return solution;
}

Solution Without(Solution solution, std::size_t touch) {
    solution.erase(solution.begin() + static_cast<std::ptrdiff_t>(touch));
    return solution;
}

std::vector<Solution> Slips(const Solution& solution) {
    std::vector<Solution> slips;
    // Three slips for each touch, so 4 touches give 12, and an empty solution gives none.
    for (std::size_t touch = 0; touch < solution.size(); ++touch) {
        slips.push_back(Without(solution, touch));
        slips.push_back(Shifted(solution, touch, -kSlipSteps, true));
        slips.push_back(Shifted(solution, touch, kSlipSteps, true));
    }
    return slips;
}

void CheckDailyRules(Stage& stage, const LevelFile& file, Day day) {
    const Layout layout = ReadLayout(file.text);
    const Solution solution = file.GetSolution();
    CheckLayout(layout);
    CheckDifficulty(day, static_cast<int>(solution.size()), static_cast<int>(KindsOf(layout).size()));

    const Template<LevelInfo> level = stage.Load(file.text, day.Name());
    const int steps = level->hint.recordLength;
    Require(steps >= kShortestSolution && steps <= kLongestSolution, "its solution takes {} steps", steps);
    // Both plays run for the longest time allowed, not just the hint's own, so that a slow win
    // without a touch is found too.
    Require(!stage.Try(level, {}, kLongestSolution).IsWon(), "it is won when it is left alone");
    Require(std::ssize(stage.Try(level, {}, kLongestSolution, CutEverythingAtFirst).starSteps) < kDailyStars,
            "cutting everything at once gives every star");
}

std::vector<std::string> FindFaultsOfYear() {
    std::vector<std::string> faults;
    std::map<std::string, std::string> namesByFingerprint;
    std::map<std::string, int> chainUses;
    for (const Day& day : Day::Year()) {
        const std::optional<LevelFile> file = LevelFile::TryRead(day.Name());
        if (!file) {
            faults.push_back(fmt::format("{} is missing", day.Name()));
            continue;
        }
        // When the fingerprint is already there, emplace keeps the earlier day, so every later
        // twin is reported against the first.
        if (const auto [twin, isNew] = namesByFingerprint.emplace(Fingerprint(ReadLayout(file->text)), day.Name());
            !isNew) {
            faults.push_back(fmt::format("{} is {} shifted or mirrored", day.Name(), twin->second));
        }
        // The count goes up before it is compared: with 2 uses allowed, the third in a month is
        // the first fault. A level without motifs is not counted.
        if (const std::string chain = file->GetMotifs();
            !chain.empty() && ++chainUses[day.MonthName() + chain] > kMostChainUsesInMonth) {
            faults.push_back(fmt::format("{} repeats the motifs \"{}\" once too often", day.Name(), chain));
        }
    }
    return faults;
}

}  // namespace Tandwick
