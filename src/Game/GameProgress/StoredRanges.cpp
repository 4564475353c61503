/*
 * Clamps the numbers of a progress record in place and logs a warning for each one it has to
 * change. `Hold` covers the record's own members and then goes through the levels, passing down a
 * `Holder` whose path grows with the nesting, for example to `/levels/2024_06_03/any`.
 */
#include "Game/GameProgress/StoredRanges.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"

namespace Tandwick::StoredRanges {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

/// Where the numbers of one record lie, for the warnings.
class Holder {
public:
    // `json` is kept by reference and must outlive this holder and those made by `Below`.
    Holder(const JsonReader& json, std::string path) : m_json(json), m_path(std::move(path)) {}

    Holder Below(std::string_view path) const { return {m_json, fmt::format("{}/{}", m_path, path)}; }

    // `least` must not exceed `most`, as `std::clamp` demands. A `starsTotal` of 12 becomes 10,
    // and one of -1 becomes 0.
    void operator()(int& value, std::string_view member, int least, int most = kMost) const {
        const int held = std::clamp(value, least, most);
        if (held == value) {
            return;
        }
        Log::Warning("{}{}/{}: {} is out of the range {} to {}; {} is used instead", m_json.Location(), m_path, member,
                     value, least, most, held);
        value = held;
    }

private:
    const JsonReader& m_json;
    std::string m_path;
};

void HoldStars(LevelRecord::Progress& progress, const Holder& hold) {
    hold(progress.starsTotal, "starsTotal", 0, kStarsOfALevel);
    hold(progress.starsCollected, "starsCollected", 0, kStarsOfALevel);
    hold(progress.maxStarsCollectedOneTry, "maxStarsCollectedOneTry", 0, kStarsOfALevel);
}

void HoldLevel(LevelRecord& level, const Holder& hold) {
    HoldStars(level.any, hold.Below("any"));
    HoldStars(level.daily, hold.Below("daily"));
    hold(level.bestScore.starsCollected, "bestScore/starsCollected", 0, kStarsOfALevel);
    hold(level.bestScore.attempts, "bestScore/attempts", 0);
    hold(level.successfulAttempts, "successfulAttempts", 0);
    // A total below the successes is raised to them: 5 successes with a total of 3 give 5. The
    // successes are held first, so that their corrected value, never below 0, is the lower end
    // here.
    hold(level.attemptsTotal, "attemptsTotal", level.successfulAttempts);
    hold(level.attemptsBeforeTenStars, "attemptsBeforeTenStars", 0);
    hold(level.attemptsBeforeTenStarsOneTry, "attemptsBeforeTenStarsOneTry", 0);
    hold(level.bonusStars, "bonusStars", 0);
    hold(level.shieldsAcquired, "shieldsAcquired", 0, GameProgress::kShieldsMax);
    hold(level.hintsAcquired, "hintsAcquired", 0);
}

}  // namespace

void Hold(GameProgress& progress, const JsonReader& json) {
    const Holder hold(json, "");
    // There is no upper end, as the number of skins is not known here; `GetStarSkin` gives null
    // for an id beyond the table.
    hold(progress.starSkinId, "starSkinId", -1);
    hold(progress.practiceLevelsCompleted, "practiceLevelsCompleted", 0, GameProgress::kAllLevelsCompleted);
    hold(progress.tutorialLevelsCompleted, "tutorialLevelsCompleted", 0, GameProgress::kAllLevelsCompleted);
    hold(progress.rememberedLevelPackIndex, "rememberedLevelPackIndex", -1);
    hold(progress.leagueLevel, "leagueLevel", 0, kMostLeagueLevel);
    hold(progress.joinedLeagueSeason, "joinedLeagueSeason", 0);
    hold(progress.anniversaryYearsUnlocked, "anniversaryYearsUnlocked", 0);
    hold(progress.anniversaryYearsPresented, "anniversaryYearsPresented", 0);
    for (auto& [levelId, level] : progress.levels) {
        HoldLevel(level, hold.Below("levels/" + levelId));
    }
}

}  // namespace Tandwick::StoredRanges
