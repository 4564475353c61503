#pragma once

#include <string_view>
#include <vector>

#include "Engine/Data/Fields.h"
#include "Game/Levels/LevelDescription.h"
#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

class IStorage;
class LevelPackRegistry;
class PlayerProgress;

/// The levels that the replay button has already offered.
struct ShuffledLevelsData : IStorageData {
    std::vector<int> markedLevels;

    /// The level's day as the number yyyymmdd.
    static int GetLevelId(const LevelDescription& level);
    void Reset() { markedLevels.clear(); }

    RECORD(ShuffledLevelsData, (markedLevels))
};

/// Chooses a past level to replay: one never tried, else those that lack stars, else the rest, each in turn.
class ShuffledLevels {
public:
    ShuffledLevels(IStorage& storage, PlayerProgress& player, const LevelPackRegistry& registry)
        : m_storage(storage), m_player(player), m_registry(registry) {}

    /// Invalid when no level is unlocked.
    LevelDescription SelectNextLevel();
    void Reset();

private:
    IStorage& m_storage;
    PlayerProgress& m_player;
    const LevelPackRegistry& m_registry;
};

}  // namespace Tandwick
