#pragma once

#include <map>
#include <string>

#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/ProgressTexts.h"
#include "Modules/Storage/IStorageData.h"
#include "Modules/Storage/StoredText.h"

namespace Tandwick {

/// The stored progress of everyone who has played on this device.
class AllPlayersProgress final : public IStorageData, public IDataSecured, public IDataSalvaged {
public:
    /// A new record for a new player. One of an older version is migrated and committed. Change the record through
    /// the reference until another player's is asked for; after that, ask again.
    GameProgress& GetPlayerProgress(const std::string& playerId);
    /// Every record may change through this until the next commit.
    std::map<std::string, GameProgress>& AllProgress();

    void OnDataBreachDetected() override;
    /// Each player's part of the damaged text that still reads whole is newer than this record's, and replaces it.
    void SalvageFrom(std::string_view damagedText) override;

    /// One player's text as the cloud keeps it, made from the pieces of the last commit and what changed since.
    std::shared_ptr<const StoredText> StoredTextOf(const std::string& playerId);
    /// The whole record's text, as ToJson writes it.
    StoredText WriteStoredText() const;

    void ReadJson(const JsonReader& json);

private:
    std::map<std::string, GameProgress> m_playersProgresses;
    mutable ProgressTexts m_texts;

    RECORD(AllPlayersProgress, ((m_playersProgresses, "levels")))
};

}  // namespace Tandwick
