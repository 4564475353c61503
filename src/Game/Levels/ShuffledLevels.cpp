/*
 * Picks a past level by walking the calendar from its first level to the last unlocked one. A
 * level without attempts ends the walk at once. The others are sorted into those that lack stars
 * and those that have them all, and the oldest unmarked level of the preferred kind is taken. The
 * choice is marked in storage, so that the next call moves on to another.
 */
#include "Game/Levels/ShuffledLevels.h"

#include <set>

#include "Engine/Core/Log.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

/// What the choice needs to know of one kind of level, whose members are added oldest first.
struct Category {
    std::string_view label;
    std::optional<LevelDescription> oldest;
    std::optional<LevelDescription> oldestUnmarked;

    void Add(const LevelDescription& level, bool isMarked) {
        // Keeps the first level added, so the walk must run from old to new.
        oldest = oldest.value_or(level);
        if (!isMarked) {
            oldestUnmarked = oldestUnmarked.value_or(level);
        }
    }

    // False for a kind without levels, which therefore never causes a reset.
    bool IsAllMarked() const { return oldest && !oldestUnmarked; }
};

LevelDescription Choose(const Category& played, const Category& allStars, ShuffledLevelsData& data, IStorage& storage) {
    if (played.IsAllMarked() || allStars.IsAllMarked()) {
        Log::Info("[ShuffledLevels] All {} levels are marked, resetting the markings...",
                  played.IsAllMarked() ? played.label : allStars.label);
        // Both kinds share one list of marks, so this clears the marks of both.
        data.Reset();
    }
    const Category& category = played.oldest ? played : allStars;
    if (!category.oldest) {
        return LevelDescription::invalid();
    }
    // The categories were filled before any reset. If all levels of this kind were marked, there
    // is no unmarked one, and the new round starts at the oldest.
    const LevelDescription level = category.oldestUnmarked.value_or(*category.oldest);
    data.markedLevels.push_back(ShuffledLevelsData::GetLevelId(level));
    storage.Commit(data);
    Log::Info("[ShuffledLevels] A level was selected [{}]: {}", category.label, level.levelDate());
    return level;
}

}  // namespace

int ShuffledLevelsData::GetLevelId(const LevelDescription& level) {
    const DateTime day = level.levelDate();
    // 7 March 2024 gives 20240307.
    return day.Year() * 10000 + day.Month() * 100 + day.Day();
}

LevelDescription ShuffledLevels::SelectNextLevel() {
    const auto& time = Services::Get<ProtectedTime>();
    const GameProgress& progress = m_player.GetProgress();
    auto& data = m_storage.GetRef<ShuffledLevelsData>();
    const std::set marked(data.markedLevels.begin(), data.markedLevels.end());

    Category played{.label = "played"};
    Category allStars{.label = "10 stars"};
    std::optional level = m_registry.GetFirstLevelPack().GetFirstLevel();
    for (; level && level->isValid() && level->IsUnlocked(time); level = level->TryGetNextLevel()) {
        const GameProgress::Level* record = progress.TryGetLevelProgress(level->levelDate());
        // A record can exist without a try, so the attempts are checked too.
        if (!record || record->attemptsTotal <= 0) {
            Log::Info("[ShuffledLevels] Never played level found: {}", level->levelDate());
            // Returned without a mark, so it is offered again until it has been tried.
            return *level;
        }
        Category& category = record->any.allStarsCollected() ? allStars : played;
        category.Add(*level, marked.contains(ShuffledLevelsData::GetLevelId(*level)));
    }
    return Choose(played, allStars, data, m_storage);
}

void ShuffledLevels::Reset() {
    auto& data = m_storage.GetRef<ShuffledLevelsData>();
    data.Reset();
    m_storage.Commit(data);
}

}  // namespace Tandwick
