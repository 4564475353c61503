/*
 * Chooses the chain of motifs that a day's level is built from. A pool of names is weighted by
 * month, random chains are drawn from it in which each motif takes the candy as the one before
 * left it, and the first chain that fits the weekday's touches and holds the day's feature is
 * kept. Weight is expressed by repeating a name in the pool. Motifs live in one table for the
 * whole run, so chains hold plain pointers to them and compare them by address.
 */
#include "Compose/Plan.h"

#include <fmt/ranges.h>

#include "Compose/Dice.h"
#include "DailyRules.h"
#include "Engine/Data/JsonReader.h"

namespace Tandwick {
namespace {

using Names = std::vector<std::string_view>;

/// The motifs that each month brings in, from August on. One that is named twice has twice as many days.
const std::array<Names, 12> kFeatured{{
    {"catch", "bubble", "rail", "puff", "gate", "tether", "rail-catch", "nudge", "cradle"},
    {"bounce", "halves", "rail-bounce", "zip", "big-bounce", "halves", "trapdoor", "rail-bounce"},
    {"lanterns", "ghost-bubble", "ghost-hook", "lanterns", "ghost-bubble"},
    {"drain", "dive", "flood", "paddle", "surface"},
    {"teleport", "ribbon", "bell", "teleport", "ribbon"},
    {"geyser", "sucker", "gust", "hover", "abseil"},
    {"magnet", "attraction", "relay", "magnet", "attraction"},
    {"winch", "gun", "orbit", "hoist", "reel", "orbit"},
    {"turned-chute", "axis", "chute", "lever", "turned-chute"},
    {"hand", "guillotine", "crane", "saw", "hand"},
    {"cannon", "blast", "record", "cannon", "record", "blast"},
    {"rocket", "flip", "launcher", "somersault", "flip-back", "launcher"},
}};

/// What the tutorial teaches, or needs no teaching. Any month has these.
const Names kPlain{"drop",   "drop", "pendulum", "swing", "swing", "handover",  "cradle",
                   "ferry",  "rail", "nudge",    "catch", "catch", "tether",    "bubble",
                   "bubble", "pop",  "pop",      "puff",  "gate",  "rail-catch"};
/// What is clear at a glance. These come back often once their month has passed.
const Names kFavourites{"bounce", "big-bounce", "teleport", "lanterns", "ribbon", "cannon", "chute"};

// Months count from August as 0, like the rows of `kFeatured`.
constexpr int kOctober = 2;
constexpr int kLongestChain = 6;
constexpr int kDrawsOfChain = 400;

/// The fewest and the most touches, from Sunday on.
constexpr std::array<std::pair<int, int>, 7> kTouches{
    {{kFewestHardTouches + 1, 7}, {1, kMostEasyTouches}, {2, 3}, {3, 3}, {3, 4}, {3, 5}, {kFewestHardTouches, 6}}};

// The table is built at the first call and never changed, so the references stay valid. A name in
// the lists above that matches no motif shows up as an error only when it is looked up.
const Motif& Find(std::string_view name) {
    static const std::vector<Motif> kMotifs = [] {
        std::vector<Motif> all;
        for (const auto& group : {Openings(), Catchers(), Deflectors(), WaterMotifs()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    const auto found = std::ranges::find(kMotifs, name, &Motif::name);
    if (found == kMotifs.end()) {
        throw DataError(fmt::format("no motif is called {}", name));
    }
    return *found;
}

// Subtracting months wraps round the year, so the result is from 0 to 11: January gives 5 and July
// 11.
int MonthOf(Day day) {
    return static_cast<int>((day.date.month() - std::chrono::August).count());
}

/// The motifs to draw from, each as often as it is likely.
Names Repertoire(Dice& dice, int month) {
    Names names = kPlain;
    // This month's names go in twice, so one that is listed twice in its row, such as "halves" in
    // September, gets four entries.
    for (int copy = 0; copy < 2; ++copy) {
        names.insert(names.end(), kFeatured[month].begin(), kFeatured[month].end());
    }
    for (const Names& earlier : std::span(kFeatured).first(month)) {
        // The filter runs over the favourites, so one that its month lists twice, such as
        // "teleport", still gets a single entry for that month.
        std::ranges::copy_if(kFavourites, std::back_inserter(names),
                             [&](std::string_view name) { return std::ranges::count(earlier, name) > 0; });
    }
    // August has no earlier month to draw a guest from.
    if (month > 0) {
        const Names& guest = kFeatured[dice.Between(0, month - 1)];
        names.insert(names.end(), guest.begin(), guest.end());
    }
    // The way into the water, which is no feature by itself.
    if (std::ranges::count(names, "drain") > 0) {
        // This has to follow the guest month, which may be the one that brought "drain" in.
        names.insert(names.end(), 2, "splash");
    }
    return names;
}

/// Empty if it comes to a dead end, or to one where Glumph cannot wait.
std::vector<const Motif*> DrawChain(Dice& dice, const Names& repertoire, int length) {
    std::vector<const Motif*> chain;
    Travel travel = Travel::None;
    while (std::ssize(chain) < length) {
        std::vector<const Motif*> choices;
        // Repeated names give repeated choices, which carries the weights of the pool into the
        // draw. The chain starts with `None`, which the openings take; as they give `Falling` or
        // `Inverted`, they can only stand first.
        for (const std::string_view name : repertoire) {
            const Motif& motif = Find(name);
            const int mostUses = name == "gate" || name.starts_with("ghost") ? 1 : 2;
            if (std::ranges::count(motif.takes, travel) > 0 && std::ranges::count(chain, &motif) < mostUses) {
                choices.push_back(&motif);
            }
        }
        if (choices.empty()) {
            return {};
        }
        chain.push_back(dice.OneOf(choices));
        travel = chain.back()->gives == Travel::None ? travel : chain.back()->gives;
    }
    // A dead end and a chain that leaves the candy afloat look the same to the caller: both come
    // back empty.
    return travel == Travel::Afloat ? std::vector<const Motif*>() : chain;
}

}  // namespace

// The feature moves on by one with each day and each detour: on 1 August the nine names give
// "bubble" without a detour and "rail" with one, and from detour 9 on no feature is asked for.
std::optional<Plan> Plan::Draw(Dice& dice, Day day, int detour, std::string_view wanted) {
    const int month = MonthOf(day);
    const unsigned dayOfMonth(day.date.day());
    const Names& featured = kFeatured[month];
    // After a round of detours any chain will do.
    const Motif* const feature =
        detour < std::ssize(featured) ? &Find(featured[(dayOfMonth + detour) % featured.size()]) : nullptr;
    const auto [fewest, most] = kTouches[day.Weekday().c_encoding()];

    Plan plan;
    // In October these are the 1st, 4th, 7th and so on; from November to July only the 13th, and
    // in August and September none.
    plan.isNight = month == kOctober ? dayOfMonth % 3 == 1 : month > kOctober && dayOfMonth == 13;
    plan.hasSpikes = !day.IsEasy() && dice.Chance(day.IsHard() ? 0.8f : 0.5f);
    Names repertoire = Repertoire(dice, month);
    const Motif* const required = wanted.empty() ? nullptr : &Find(wanted);
    // A wanted motif from outside the pool is added once, or no draw could ever contain it.
    if (required && std::ranges::count(repertoire, wanted) == 0) {
        repertoire.push_back(wanted);
    }
    for (int draws = 0; draws < kDrawsOfChain; ++draws) {
        // A chain may have up to two motifs more than the most touches, but no more than six:
        // Tuesday's limit of 3 allows 5 motifs, Friday's 5 allows 6.
        plan.chain = DrawChain(dice, repertoire, dice.Between(day.IsHard() ? 3 : 2, std::min(most + 2, kLongestChain)));
        // Failed chains need no check of their own where the lower limit is above 0: an empty one
        // has 0 touches, and Tuesday asks for 2.
        if (plan.Touches() >= fewest && plan.Touches() <= most &&
            (!feature || std::ranges::count(plan.chain, feature) > 0) &&
            (!required || std::ranges::count(plan.chain, required) > 0)) {
            return plan;
        }
    }
    // None of the draws fitted; a call with a higher detour asks for another feature, or in the
    // end for none.
    return std::nullopt;
}

int Plan::Touches() const {
    return std::accumulate(chain.begin(), chain.end(), 0, [](int sum, auto motif) { return sum + motif->touches; });
}

int Plan::Preparations() const {
    return std::accumulate(chain.begin(), chain.end(), 0,
                           [](int sum, auto motif) { return sum + motif->preparations; });
}

// Names the motifs in playing order, such as "drop > catch".
std::string Plan::ToString() const {
    return fmt::to_string(fmt::join(chain | std::views::transform(&Motif::name), " > "));
}

}  // namespace Tandwick
