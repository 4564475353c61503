/*
 * Looks up the record's owner afresh on each request, falling back to a detached record when there
 * is none.
 */
#include "Game/GameProgress/PlayerProgress.h"

#include "Game/GameProgress/AllPlayersProgress.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {

AllPlayersProgress& PlayerProgress::Everyone() {
    return m_storage.GetRef<AllPlayersProgress>();
}

GameProgress& PlayerProgress::GetProgress() {
    const std::string& owner = m_owner.Follow(m_playerId);
    AllPlayersProgress& everyone = Everyone();
    return owner.empty() ? m_detachedProgress : everyone.GetPlayerProgress(owner);
}

void PlayerProgress::CommitProgress() {
    m_storage.Commit(Everyone());
    // Emitted after the commit, so listeners act once it has been made.
    onCommitted.Emit();
}

}  // namespace Tandwick
