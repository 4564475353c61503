#pragma once

#include <map>
#include <string>

#include "Game/GameProgress/GameProgress.h"
#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

/// The stored progress of everyone who has played on this device.
class AllPlayersProgress final : public IStorageData, public IDataSecured {
public:
    /// A new record for a new player. One of an older version is migrated and committed.
    GameProgress& GetPlayerProgress(const std::string& playerId);
    std::map<std::string, GameProgress>& AllProgress() { return m_playersProgresses; }

    void OnDataBreachDetected() override;

private:
    std::map<std::string, GameProgress> m_playersProgresses;

    RECORD(AllPlayersProgress, ((m_playersProgresses, "levels")))
};

}  // namespace Tandwick
