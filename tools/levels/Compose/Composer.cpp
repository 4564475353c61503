/*
 * Composes a level for each requested day and writes it to its file. For a day, plans are drawn
 * one after another, and a search tries to build each as a draft, motif by motif, going back when
 * one is rejected. A finished draft counts only once its hint has been recorded and the level
 * verified. Two exceptions steer this: Rejected sends the search back to another try, while
 * DataError gives up a day. Effort is measured by the stage's running count of plays, which all
 * searches share.
 */
#include "Compose/Composer.h"

#include <fmt/ranges.h>

#include "Compose/Draft.h"
#include "Compose/Finish.h"
#include "Compose/Plan.h"
#include "DailyRules.h"
#include "LevelFile.h"
#include "Record.h"
#include "Stage.h"
#include "Timing.h"
#include "Verify.h"

namespace Tandwick {
namespace {

/// Most tries are rejected by geometry alone, so effort is counted in plays.
constexpr int kPlaysForPlan = 120;
// Bounds the search even where rejected tries cost no plays.
constexpr int kTriesForPlan = 6000;
constexpr int kTriesForMotif = 60;
/// How many ways on are followed from one draft before the motif before it is tried anew.
constexpr int kBranches = 2;
constexpr int kPlansForFeature = 25;
constexpr int kMostPlans = 600;

/// A depth-first search for places and moments at which a plan works.
class Search {
public:
    // The stage's count is never reset here, so the limit is set relative to it: a search begun at
    // 500 plays stops at 620. The plan is borrowed and must outlive the search.
    Search(Stage& stage, const Plan& plan, Day day)
        : m_stage(stage), m_plan(plan), m_day(day), m_lastPlay(stage.PlayCount() + kPlaysForPlan) {}

    std::optional<LevelFile> Run(Dice& dice) {
        const int slack = Leeway::For(m_day.Name()).value().toKeepStars;
        while (!m_level && HasStrength()) {
            Extend(Draft(m_stage, dice, slack, m_plan.Preparations()), 0);
        }
        return m_level;
    }

private:
    bool HasStrength() const { return m_stage.PlayCount() < m_lastPlay && m_tries < kTriesForPlan; }

    // Applies the motif at this link, then calls itself for the next; past the last link it
    // finishes and approves. Returning without a level makes the caller try its own motif anew.
    // Rejections are caught here, so none leaves the search.
    void Extend(const Draft& draft, std::size_t link) {
        // One beginning gets about a third of the plan's plays, 40 of 120, so that a poor one
        // cannot use them all up.
        const int lastPlay = m_stage.PlayCount() + kPlaysForPlan / 3;
        for (int tries = 0, branches = 0; tries < kTriesForMotif && branches < kBranches; ++tries, ++m_tries) {
            if (m_level || !HasStrength() || m_stage.PlayCount() > lastPlay) {
                return;
            }
            try {
                // Each try works on a copy, so a motif rejected halfway leaves no trace in the
                // draft.
                Draft next = draft;
                if (link == m_plan.chain.size()) {
                    Finish(next, m_plan);
                    m_level = Approve(next);
                } else {
                    m_plan.chain[link]->apply(next);
                    // Reached only if the motif was not rejected: rejections use up tries, not
                    // branches.
                    ++branches;
                    Extend(next, link + 1);
                }
            } catch (const Rejected&) {
                continue;
            }
        }
    }

    LevelFile Approve(const Draft& draft) {
        LevelFile file = LevelFile::Create(m_day.Name());
        file.text = fmt::format("{}{}\n{}", LevelFile::kMotifsLabel, m_plan.ToString(), draft.Text());
        try {
            RecordHint(m_stage, file, draft.solution());
            VerifyLevel(m_stage, file);
        } catch (const DataError&) {
            // To the search, a level that fails here is one more rejected try, not the end of the
            // day.
            throw Rejected();
        }
        return file;
    }

    Stage& m_stage;
    const Plan& m_plan;
    Day m_day;
    int m_lastPlay;
    int m_tries = 0;
    std::optional<LevelFile> m_level;
};

LevelFile Compose(Stage& stage, Day day, int seed, const std::multiset<std::string>& usedChains,
                  std::string_view wanted) {
    // Seed 3 on 24 December gives 31224. Month and day stay below 10,000, so no two pairs of seed
    // and day share a number.
    Dice dice(static_cast<std::uint64_t>(seed) * 10'000 + unsigned(day.date.month()) * 100 + unsigned(day.date.day()));
    for (int plans = 0; plans < kMostPlans; ++plans) {
        // The third argument rises by one every 25 plans, from 0 to 23.
        const std::optional<Plan> plan = Plan::Draw(dice, day, plans / kPlansForFeature, wanted);
        // A chain is used again only when fresh ones are hard to come by.
        const std::size_t mostUses = plans < kPlansForFeature / 2 ? 1 : kMostChainUsesInMonth;
        // Plans 0 to 11 must be new to the month; from 12 on, the month's limit applies.
        if (plan && usedChains.count(plan->ToString()) < mostUses) {
            if (std::optional<LevelFile> level = Search(stage, *plan, day).Run(dice)) {
                return *level;
            }
        }
    }
    throw DataError(fmt::format("no level was found for {}: try another seed", day.Name()));
}

}  // namespace

// Expects at least one day, and takes the month from the first. Chains of that month's other days
// are counted from their files; those of the days to be composed are left out, as their levels are
// to be replaced.
void ComposeDays(Stage& stage, std::span<const Day> days, int seed, std::string_view wanted) {
    std::multiset<std::string> usedChains;
    for (const Day& day : Day::Year()) {
        if (day.date.month() == days.front().date.month() && std::ranges::count(days, day.date, &Day::date) == 0) {
            usedChains.insert(LevelFile::TryRead(day.Name()).value_or(LevelFile()).GetMotifs());
        }
    }
    std::vector<std::string> lost;
    for (const Day& day : days) {
        const int playsBefore = stage.PlayCount();
        try {
            const LevelFile level = Compose(stage, day, seed, usedChains, wanted);
            level.Write();
            // Later days in this run must reckon with this chain too, so the order of the days
            // affects the result.
            usedChains.insert(level.GetMotifs());
            fmt::print("{}: {} ({} plays)\n", day.Name(), level.GetMotifs(), stage.PlayCount() - playsBefore);
        } catch (const DataError& problem) {
            // The month's other days are still worth having; this one keeps its old level.
            fmt::print("{}\n", problem.what());
            lost.push_back(day.Name());
        }
        std::fflush(stdout);
    }
    // Thrown only after all days have had their turn, when the levels that were found are already
    // written.
    if (!lost.empty()) {
        throw DataError(fmt::format("no level was found for {}", fmt::join(lost, ", ")));
    }
}

}  // namespace Tandwick
