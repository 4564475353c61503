/*
 * Looks up star skins by id and works out which ones a player's medal streak has unlocked. An id
 * is an entry's position in `starRewards` plus one, so reordering the table changes what a stored
 * `starSkinId` shows.
 */
#include "Game/GameProgress/WinStreakRewards.h"

#include <algorithm>
#include <numeric>

#include "Game/GameProgress/GameProgressExtensions.h"

namespace Tandwick {

REGISTER_ASSET(WinStreakRewards);

void WinStreakRewards::Validate() const {
    if (starRewards.empty()) {
        throw std::invalid_argument("starRewards needs at least one star skin, which long medal streaks unlock");
    }
}

std::vector<int> WinStreakRewards::GetValidStarSkinIds() const {
    std::vector<int> ids(starRewards.size());
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

const WinStreakRewards::StarEntry* WinStreakRewards::GetStarSkin(int skinId) const {
    // The pointer leads into `starRewards` and holds only while that vector is unchanged.
    return IsValidStarSkinId(skinId) ? &starRewards[skinId - 1] : nullptr;
}

inline namespace WinStreakRewardsExtensions {

Asset<Sprite> GetCurrentStarSkinSprite(const GameProgress& progress, const WinStreakRewards& rewards,
                                       const Asset<Sprite>& defaultSprite) {
    const auto* skin = rewards.GetStarSkin(progress.starSkinId);
    // Whether the skin is unlocked is not asked here.
    return skin ? skin->starSprite : defaultSprite;
}

int GetUnlockedStarSkinsCount(const GameProgress& progress, const WinStreakRewards& rewards,
                              const LevelPackRegistry& registry, DateTime now) {
    const int streak = GetWinStreakLongestMedals(progress, registry, now);
    return static_cast<int>(
        std::ranges::count_if(rewards.starRewards, [&](const auto& skin) { return skin.streakValue <= streak; }));
}

int GetLatestUnlockedStarSkinId(const GameProgress& progress, const WinStreakRewards& rewards,
                                const LevelPackRegistry& registry, DateTime now) {
    const int streak = GetWinStreakLongestMedals(progress, registry, now);
    int latestId = 0;
    for (const int id : rewards.GetValidStarSkinIds()) {
        const int needed = rewards.GetStarSkin(id)->streakValue;
        // The table need not be sorted: with needs of 7, 30 and 14 and a streak of 20, `latestId`
        // goes from 1 to 3. Equal needs give the higher id. The test for 0 comes first because
        // `GetStarSkin(0)` is null.
        if (needed <= streak && (latestId == 0 || needed >= rewards.GetStarSkin(latestId)->streakValue)) {
            latestId = id;
        }
    }
    return latestId;
}

}  // namespace WinStreakRewardsExtensions
}  // namespace Tandwick
