/*
 * Fills progress records with seeded random play, one completed level a day, so that the same
 * arguments draw the same numbers again. The histories of other players come from the same day
 * loop, run on further records held in the storage.
 */
#include "ProgressHistory.h"

#include <numeric>

#include "Engine/Core/Random.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {

void PlayFor(GameProgress& progress, int years, std::uint64_t seed, DateTime start) {
    RandomGenerator random(seed);
    // No declined offer to mend a streak is pending, so the calendar is never asked.
    const LevelPackRegistry calendar;
    // The end is exclusive: one year from 1 August 2024 ends with 31 July 2025.
    for (DateTime day = start; day < start.AddYears(years); day = day.AddDays(1)) {
        for (int attempt = random.Range(0, 12); attempt >= 0; --attempt) {
            progress.GetLevelProgress(day).OnLevelStarted();
        }
        const int stars = random.Range(6, 11);
        progress.OnLevelCompleted(day, {stars, 10, true, 1, stars, random.Range(4.0f, 40.0f), stars == 10}, calendar,
                                  day);
        std::vector<int> ids(stars);
        std::iota(ids.begin(), ids.end(), 0);
        ShuffleInPlace(ids);
        progress.SaveCollectedStarsIds(day, ids);
    }
}

void PlayOthersFor(int others, int years, DateTime start) {
    auto& everyone = Services::Get<IStorage>().GetRef<AllPlayersProgress>();
    for (int other = 1; other <= others; ++other) {
        // The index is also the seed, so the others differ among themselves, and counting from 1
        // keeps them off the default seed 0.
        PlayFor(everyone.GetPlayerProgress(fmt::format("player-other-{}", other)), years, other, start);
    }
}

}  // namespace Tandwick
