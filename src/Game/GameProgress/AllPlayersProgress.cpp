#include "Game/GameProgress/AllPlayersProgress.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"
#include "Game/GameProgress/ProgressMigration.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {

GameProgress& AllPlayersProgress::GetPlayerProgress(const std::string& playerId) {
    constexpr int kVersion = ProgressMigration::currentProgressVersion;
    const auto [entry, isNew] = m_playersProgresses.try_emplace(playerId);
    GameProgress& progress = entry->second;
    m_texts.Touch(playerId);
    if (isNew) {
        progress.Initialize(kVersion);
    } else if (progress.progressVersion() != kVersion) {
        progress.PerformProgressMigration(kVersion);
        Services::Get<IStorage>().Commit(*this);
    }
    return progress;
}

std::map<std::string, GameProgress>& AllPlayersProgress::AllProgress() {
    m_texts.TouchAll();
    return m_playersProgresses;
}

void AllPlayersProgress::OnDataBreachDetected() {
    Log::Error("Game progress has been hacked!? ALARM");
}

std::shared_ptr<const StoredText> AllPlayersProgress::StoredTextOf(const std::string& playerId) {
    return m_texts.Of(playerId, GetPlayerProgress(playerId));
}

StoredText AllPlayersProgress::WriteStoredText() const {
    StoredText text(R"({"levels":{)");
    std::string separator;
    for (const auto& [playerId, progress] : m_playersProgresses) {
        JsonWriter key(JsonStyle::Stored);
        key.Key(playerId);
        text.Append(std::exchange(separator, ",") + key.TakeText());
        text.Append(m_texts.Of(playerId, progress));
    }
    text.Append("}}");
    m_texts.Settle();
    return text;
}

// The texts of the commits to come are made from those of everything read, here, where a pause is expected.
void AllPlayersProgress::ReadJson(const JsonReader& json) {
    ReadFields(json, FieldsOf(*this), kRecordName);
    WriteStoredText();
}

}  // namespace Tandwick
