#include "Compose/Finish.h"

#include "Compose/Draft.h"
#include "Compose/Plan.h"
#include "DailyRules.h"
#include "Stage.h"

namespace Tandwick {
namespace {

using Path = std::vector<Vec2>;

/// A star is taken within 1.6.
constexpr float kStarReach = 1.5f;
/// Glumph is drawn within 3.3 of his mouth, and the candy is 1 round: a play that comes nearer before its end may
/// brush past him, and the room to spare keeps the page clear around him.
constexpr float kGlumphsRoom = 5.0f;
/// A candy that starts beside Glumph only seems to have lost its way.
constexpr float kNearestStart = 7.0f;
constexpr float kLampsReach = 4.6f;
constexpr float kStarRadius = 0.85f;
constexpr float kClosestStars = 2.2f;
/// A level that is smaller looks lost on the page.
constexpr Vec2 kSmallestExtent{10.0f, 20.0f};
constexpr float kFarthestOffCentre = 3.2f;
constexpr int kPatience = 60;

/// Tries an idea a number of times, and says whether it worked out.
bool Attempt(Draft& draft, int tries, const std::invocable<Draft&> auto& idea) {
    for (; tries > 0; --tries) {
        try {
            Draft trial = draft;
            idea(trial);
            draft = std::move(trial);
            return true;
        } catch (const Rejected&) {
            continue;
        }
    }
    return false;
}

void DemandWellSpread(const Draft& draft, std::span<const Vec2> path) {
    Rect extent{path.front(), path.front()};
    for (const Vec2& point : path) {
        extent = extent.Including(point);
    }
    Demand(extent.Width() >= kSmallestExtent.x * 0.7f);
    for (const Placement& object : draft.layout()) {
        extent = object.shape.empty() ? extent : extent.Including(object.shape.front().from);
    }
    Demand(extent.Width() >= kSmallestExtent.x && extent.Height() >= kSmallestExtent.y);
    Demand(std::abs(extent.Center().x) <= kFarthestOffCentre &&
           std::abs(extent.Center().y) <= kFarthestOffCentre * 1.5f);
}

void SeatGlumph(Draft& draft) {
    const Spot spot = draft.Ahead(6.0f, 22.0f);
    Demand(spot.step >= kShortestSolution + 10 && spot.step > draft.NextTouchStep());
    // His seat needs room below him.
    Demand(spot.position.y > -14.0f && spot.position.y < 14.5f);
    const auto settled = std::span(draft.path()).first(draft.settledStep() + 1);
    Demand(Capsule::Disc(spot.position, kGlumphsRoom).GapTo(settled) > 0.0f);
    Demand(Distance(spot.position, settled.front()) >= kNearestStart);
    draft.Add({"Glumph", spot.position});
    DemandWellSpread(draft, std::span(draft.path()).first(spot.step));
}

/// The paths of the intended play, which comes first, and of those in which one touch is as early or late as it may be.
std::vector<Path> PlayNearlyOnTime(const Draft& draft) {
    const Template<LevelInfo> level = draft.stage().Load(draft.Text());
    const Play intended = draft.stage().Try(level, draft.solution(), kLongestSolution);
    Demand(intended.IsWon() && intended.misses == 0 && intended.steps >= kShortestSolution);

    std::vector<Path> paths{intended.path};
    for (std::size_t touch = 0; touch < draft.solution().size(); ++touch) {
        for (const int shift : {-draft.slack(), draft.slack()}) {
            Play shifted =
                draft.stage().Try(level, Shifted(draft.solution(), touch, shift, false), intended.steps + kPatience);
            Demand(shifted.IsWon());
            paths.push_back(std::move(shifted.path));
        }
    }
    return paths;
}

bool IsClearOf(const Placement& object, std::span<const Path> paths, float gap) {
    return std::ranges::all_of(paths, [&](const Path& path) { return object.shape.front().GapTo(path) >= gap; });
}

/// Places for stars, close together, from Glumph back to the start.
Path FindStarPlaces(const Draft& draft, std::span<const Path> paths) {
    Path places;
    for (const Vec2& point : std::views::reverse(paths.front())) {
        const Vec2 place = Tidy(point);
        const auto passes = [&](const Path& path) { return Capsule::Disc(place, kStarReach).GapTo(path) <= 0.0f; };
        if ((places.empty() || Distance(place, places.back()) > 0.15f) &&
            draft.HasRoomFor({"Star", "", place, Placement::Body::Open, {Capsule::Disc(place, kStarRadius)}}) &&
            Distance(place, paths.front().front()) > kClosestStars && std::ranges::all_of(paths, passes)) {
            places.push_back(place);
        }
    }
    return places;
}

/// Ten of the places, as far apart as they can be.
Path SpreadStars(const Path& places) {
    for (float spacing = 7.0f; spacing >= kClosestStars; spacing -= 0.05f) {
        Path stars;
        for (const Vec2& place : places) {
            if (stars.size() < kDailyStars && Capsule::Disc(place, spacing).GapTo(stars) >= 0.0f) {
                stars.insert(stars.begin(), place);
            }
        }
        if (stars.size() == kDailyStars) {
            return stars;
        }
    }
    throw Rejected();
}

/// Hangs lamps beside the play until every star is lit.
void HangLamps(Draft& draft, Path dark, std::span<const Path> paths) {
    constexpr int kMostLamps = 5;
    draft.Add({"Night"});
    for (int tries = 0; !dark.empty(); ++tries) {
        Demand(tries < 400 && draft.Count("NightLight") < kMostLamps);
        const Vec2 place =
            Tidy(dark.front() + Direction(draft.dice().Between(0.0f, 360.0f)) * draft.dice().Between(2.3f, 4.5f));
        const auto isLit = [&](Vec2 star) { return Distance(star, place) <= kLampsReach; };
        // At first, only a lamp that lights several is good enough.
        const bool isWorthIt = std::ranges::count_if(dark, isLit) >= std::min<int>(3 - tries / 130, std::ssize(dark));
        const bool isHung = isWorthIt && Attempt(draft, 1, [&](Draft& trial) {
                                trial.Add({"NightLight", place, 0.0f, R"("PinnedMaterialPoint": {})"});
                                Demand(IsClearOf(trial.layout().back(), paths, 1.1f));
                            });
        if (isHung) {
            std::erase_if(dark, isLit);
            tries = 0;
        }
    }
}

/// Lays spikes where a slip takes the candy.
void LaySpikes(Draft& draft, std::span<const Path> paths) {
    Dice& dice = draft.dice();
    const Template<LevelInfo> level = draft.stage().Load(draft.Text());
    const std::vector<Solution> slips = Slips(draft.solution());
    const int wanted = dice.Between(1, 2);
    for (int laid = 0, tries = 0; laid < wanted && tries < 5; ++tries) {
        const Path astray = draft.stage().Try(level, dice.OneOf(slips), std::ssize(paths.front()) + kPatience).path;
        laid += Attempt(draft, 40, [&](Draft& trial) {
            const int step = dice.Between(1, static_cast<int>(astray.size()) - 1);
            const Vec2 velocity = astray[step] - astray[step - 1];
            Demand(Length(velocity) > 0.05f);
            const float rotation = std::round((AngleOf(velocity) + 90.0f) / 45.0f) * 45.0f;
            trial.Add({dice.OneOf(std::array{"Spikes3", "Spikes5", "Spikes5", "Spikes7"}), astray[step], rotation});
            Demand(IsClearOf(trial.layout().back(), paths, 1.5f) && !IsClearOf(trial.layout().back(), paths, 4.5f));
        });
    }
}

/// A touch that the level can do without would only mislead whoever watches the hint.
void DemandEveryTouchNeeded(const Draft& draft, int steps) {
    const Template<LevelInfo> level = draft.stage().Load(draft.Text());
    for (std::size_t touch = 0; touch < draft.solution().size(); ++touch) {
        Demand(!draft.stage().Try(level, Without(draft.solution(), touch), steps + kPatience).IsPerfect());
    }
}

}  // namespace

void Finish(Draft& draft, const Plan& plan) {
    SeatGlumph(draft);
    const std::vector<Path> paths = PlayNearlyOnTime(draft);
    const Path stars = SpreadStars(FindStarPlaces(draft, paths));
    for (const Vec2& star : stars) {
        draft.AddOnPath({plan.isNight ? "NightStar" : "Star", star});
    }
    if (plan.isNight) {
        HangLamps(draft, stars, paths);
    }
    DemandEveryTouchNeeded(draft, static_cast<int>(paths.front().size()));
    if (plan.hasSpikes) {
        LaySpikes(draft, paths);
    }
}

}  // namespace Tandwick
