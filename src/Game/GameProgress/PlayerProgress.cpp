#include "Game/GameProgress/PlayerProgress.h"

#include "Game/GameProgress/AllPlayersProgress.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

/// Read from the disk on first use.
AllPlayersProgress& Everyone() {
    return Services::Get<IStorage>().GetRef<AllPlayersProgress>();
}

}  // namespace

GameProgress& PlayerProgress::GetProgress() {
    const std::string& owner = m_owner.Follow(m_playerId);
    AllPlayersProgress& everyone = Everyone();
    return owner.empty() ? m_detachedProgress : everyone.GetPlayerProgress(owner);
}

void PlayerProgress::CommitProgress() {
    Services::Get<IStorage>().Commit(Everyone());
    onCommitted.Emit();
}

}  // namespace Tandwick
