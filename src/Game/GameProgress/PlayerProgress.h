#pragma once

#include <string>

#include "Engine/Core/Signal.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/RecordOwner.h"

namespace Tandwick {

class AllPlayersProgress;
class IStorage;

/// The progress of whoever is playing: the one place where the game reads and commits it. The platform's controller
/// says who that is; nothing here knows of the platform.
class PlayerProgress final {
public:
    explicit PlayerProgress(IStorage& storage) : m_storage(storage) {}

    /// The current player's record, read from the storage on first use. Logged out, the record last handed out;
    /// before any login, one that is never stored. Change it in place and commit. Ask again after a wait, as the
    /// player may have changed.
    GameProgress& GetProgress();
    /// Writes everyone's progress to the disk, then tells `onCommitted`.
    void CommitProgress();

    /// Who is playing; empty while nobody is logged in.
    void SetPlayer(std::string playerId) { m_playerId = std::move(playerId); }

    /// After each commit. The cloud saves upload the record from here.
    Signal<> onCommitted;

private:
    /// Read from the disk on first use.
    AllPlayersProgress& Everyone();

    IStorage& m_storage;
    std::string m_playerId;
    RecordOwner m_owner;
    GameProgress m_detachedProgress;
};

}  // namespace Tandwick
