#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/ProgressTexts.h"
#include "Modules/Storage/IStorageData.h"
#include "Modules/Storage/RecordType.h"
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
    /// The whole record's text, as ToJson writes it. The players not yet asked for keep the text they were read from.
    StoredText WriteStoredText() const;

    /// Finds where each player's record lies in the stored text, and reads one only when it is first asked for, so
    /// that a launch does not wait for the other players of the device. False, having read nothing, for a text that
    /// is not laid out as the game writes it.
    bool ReadStoredText(std::shared_ptr<const std::string> text, RecordType::KeepDropped keepDropped);
    void ReadJson(const JsonReader& json);
    void WriteJson(JsonWriter& json) const;

private:
    /// A player's record as it lies in the stored text, not yet read.
    struct Unread {
        std::shared_ptr<const std::string> storedText;
        std::string_view text;
    };

    /// Reads the player now, if it is still unread.
    void Read(const std::string& playerId);
    /// What could not be read goes to `dropped`.
    std::optional<GameProgress> ReadUnread(const std::string& playerId, const Unread& unread,
                                           std::vector<std::string>& dropped) const;

    std::map<std::string, GameProgress> m_playersProgresses;
    std::map<std::string, Unread, std::less<>> m_unread;
    /// What is dropped from a player read late goes where the storage keeps what it drops; a copy keeps nothing.
    struct DroppedTextKeeper {
        DroppedTextKeeper() = default;
        DroppedTextKeeper(const DroppedTextKeeper&) {}
        DroppedTextKeeper& operator=(const DroppedTextKeeper&) { return *this; }
        RecordType::KeepDropped keep;
    } m_keepDropped;
    mutable ProgressTexts m_texts;

    RECORD(AllPlayersProgress, ((m_playersProgresses, "levels")))
};

}  // namespace Tandwick
