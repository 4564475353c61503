#include "Game/GameProgress/AllPlayersProgress.h"

#include "Engine/Core/Log.h"
#include "Game/GameProgress/ProgressMigration.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {

GameProgress& AllPlayersProgress::GetPlayerProgress(const std::string& playerId) {
    constexpr int kVersion = ProgressMigration::currentProgressVersion;
    const auto [entry, isNew] = m_playersProgresses.try_emplace(playerId);
    GameProgress& progress = entry->second;
    if (isNew) {
        progress.Initialize(kVersion);
    } else if (progress.progressVersion() != kVersion) {
        progress.PerformProgressMigration(kVersion);
        Services::Get<IStorage>().Commit(*this);
    }
    return progress;
}

void AllPlayersProgress::OnDataBreachDetected() {
    Log::Error("Game progress has been hacked!? ALARM");
}

}  // namespace Tandwick
