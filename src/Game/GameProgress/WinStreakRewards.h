#pragma once

#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Core/Color.h"
#include "Engine/Data/Asset.h"
#include "Engine/Data/Fields.h"
#include "Engine/Graphics/Sprite.h"

namespace Tandwick {

class GameProgress;
struct LevelPackRegistry;

/// The star skins that long medal streaks unlock. Their ids count from 1; any other id means the plain star.
struct WinStreakRewards {
    /// One star skin.
    struct StarEntry {
        Asset<Sprite> starSprite;
        Asset<Sprite> starLockedShapeSprite;
        Asset<Sprite> darkenedStarSprite;
        Color effectColor{1.0f, 0.92156863f, 0.015686275f};
        /// The medal streak that unlocks it.
        int streakValue = 0;

        RECORD(StarEntry, (starSprite, starLockedShapeSprite, darkenedStarSprite, effectColor, streakValue))
    };

    std::vector<StarEntry> starRewards;

    int starSkinsCount() const { return static_cast<int>(starRewards.size()); }
    std::vector<int> GetValidStarSkinIds() const;
    bool IsValidStarSkinId(int skinId) const { return skinId >= 1 && skinId <= starSkinsCount(); }
    /// Null for the plain star.
    const StarEntry* GetStarSkin(int skinId) const;

    void Validate() const;

    RECORD(WinStreakRewards, (starRewards))
};

/// A player's star skins, by the table of `rewards`.
inline namespace WinStreakRewardsExtensions {

Asset<Sprite> GetCurrentStarSkinSprite(const GameProgress& progress, const WinStreakRewards& rewards,
                                       const Asset<Sprite>& defaultSprite);
int GetUnlockedStarSkinsCount(const GameProgress& progress, const WinStreakRewards& rewards,
                              const LevelPackRegistry& registry, DateTime now);
/// The unlocked skin that took the longest streak, or 0 when there is none.
int GetLatestUnlockedStarSkinId(const GameProgress& progress, const WinStreakRewards& rewards,
                                const LevelPackRegistry& registry, DateTime now);

}  // namespace WinStreakRewardsExtensions
}  // namespace Tandwick
