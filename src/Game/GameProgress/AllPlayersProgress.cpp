#include "Game/GameProgress/AllPlayersProgress.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"
#include "Game/GameProgress/ProgressMigration.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

/// The length of the object at the start of `text`, found by its brackets and quotes; zero when it does not close.
std::size_t LengthOfObject(std::string_view text) {
    if (!text.starts_with('{')) {
        return 0;
    }
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (inString) {
            at += character == '\\';
            inString = character != '"';
        } else if (character == '"') {
            inString = true;
        } else if (character == '{' || character == '[') {
            ++depth;
        } else if ((character == '}' || character == ']') && --depth == 0) {
            return at + 1;
        }
    }
    return 0;
}

/// One player's record as it stands in the stored text, if it is there and reads without a fault.
std::optional<GameProgress> PlayerPartOf(std::string_view text, const std::string& playerId) {
    JsonWriter key(JsonStyle::Stored);
    key.Key(playerId);
    const std::string opening = key.TakeText();
    const std::size_t at = text.find(opening);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(at + opening.size());
    const std::size_t length = LengthOfObject(rest);
    if (length == 0) {
        return std::nullopt;
    }
    try {
        const JsonDocument document(rest.substr(0, length), JsonStyle::Stored, "AllPlayersProgress");
        return document.Root().As<GameProgress>();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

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

void AllPlayersProgress::SalvageFrom(std::string_view damagedText) {
    for (auto& [playerId, progress] : m_playersProgresses) {
        if (std::optional<GameProgress> newer = PlayerPartOf(damagedText, playerId)) {
            progress = std::move(*newer);
            Log::Info("The progress of {} was recovered from the damaged text.", playerId);
        } else {
            Log::Error("The progress of {} is that of the commit before, for its newest text is damaged.", playerId);
        }
    }
    m_texts.TouchAll();
    WriteStoredText();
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
