#include "Game/GameProgress/AllPlayersProgress.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"
#include "Game/GameProgress/ProgressMigration.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

constexpr std::string_view kLevelsOpening = R"({"levels":{)";
constexpr std::string_view kLevelsEnd = "}}";

/// Walks a stored text as the game writes it, `{"levels":{"id":{...},"id":{...}}}`, without parsing the records.
class StoredLayout {
public:
    using Player = std::pair<std::string_view, std::string_view>;

    /// Each player's id and record, or none when the text is laid out otherwise, as by hand.
    static std::optional<std::vector<Player>> PlayersIn(std::string_view text) {
        StoredLayout layout(text);
        std::vector<Player> players;
        if (!layout.Take(kLevelsOpening)) {
            return std::nullopt;
        }
        if (!layout.Take(kLevelsEnd)) {
            do {
                const std::optional<std::string_view> id = layout.PlainKey();
                if (!id || !layout.Take(":")) {
                    return std::nullopt;
                }
                const std::optional<std::string_view> record = layout.Object();
                if (!record) {
                    return std::nullopt;
                }
                players.emplace_back(*id, *record);
            } while (layout.Take(","));
            if (!layout.Take(kLevelsEnd)) {
                return std::nullopt;
            }
        }
        return layout.m_at == text.size() ? std::optional(std::move(players)) : std::nullopt;
    }

    /// The object that `text` starts with, up to the brace that closes it.
    static std::optional<std::string_view> ObjectAtStart(std::string_view text) { return StoredLayout(text).Object(); }

private:
    explicit StoredLayout(std::string_view text) : m_text(text) {}

    bool Take(std::string_view expected) {
        if (!m_text.substr(m_at).starts_with(expected)) {
            return false;
        }
        m_at += expected.size();
        return true;
    }

    /// A key that needs no unescaping.
    std::optional<std::string_view> PlainKey() {
        if (!Take("\"")) {
            return std::nullopt;
        }
        const std::size_t end = m_text.find('"', m_at);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = m_text.substr(m_at, end - m_at);
        const bool isPlain =
            std::ranges::none_of(key, [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20; });
        if (!isPlain || !IsUtf8(key)) {
            return std::nullopt;
        }
        m_at = end + 1;
        return key;
    }

    /// From an opening brace to the one that closes it. What lies between is checked when it is read.
    std::optional<std::string_view> Object() {
        if (m_at >= m_text.size() || m_text[m_at] != '{') {
            return std::nullopt;
        }
        // The walk leaps from one character that matters to the next, and over strings whole: the text of many
        // players' years runs to tens of megabytes, all of it walked as the game starts.
        const char* const begin = m_text.data();
        const char* const end = begin + m_text.size();
        int depth = 0;
        for (const char* at = begin + m_at;; ++at) {
            at = std::find_if(at, end, [](char c) { return kStructural[static_cast<unsigned char>(c)]; });
            if (at == end) {
                return std::nullopt;
            }
            if (*at == '"') {
                at = ClosingQuote(at, end);
                if (at == end) {
                    return std::nullopt;
                }
            } else if (*at == '{' || *at == '[') {
                ++depth;
            } else if (--depth == 0) {
                const std::size_t start = m_at;
                m_at = at + 1 - begin;
                return m_text.substr(start, m_at - start);
            }
        }
    }

    static constexpr std::array<bool, 256> kStructural = [] {
        std::array<bool, 256> structural{};
        for (const char c : std::string_view(R"("{}[])")) {
            structural[static_cast<unsigned char>(c)] = true;
        }
        return structural;
    }();

    /// The quote that closes the string opened at `quote`, the first that no odd run of backslashes comes before;
    /// `end` when there is none.
    static const char* ClosingQuote(const char* quote, const char* end) {
        for (const char* from = quote + 1;;) {
            const auto* found = static_cast<const char*>(std::memchr(from, '"', static_cast<std::size_t>(end - from)));
            if (!found) {
                return end;
            }
            std::size_t backslashes = 0;
            while (found[-1 - static_cast<std::ptrdiff_t>(backslashes)] == '\\') {
                ++backslashes;
            }
            if (backslashes % 2 == 0) {
                return found;
            }
            from = found + 1;
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

std::string KeyText(const std::string& playerId) {
    JsonWriter key(JsonStyle::Stored);
    key.Key(playerId);
    return key.TakeText();
}

/// One player's record as it stands in the stored text, if it is there and reads without a fault.
std::optional<GameProgress> PlayerPartOf(std::string_view text, const std::string& playerId) {
    const std::string opening = KeyText(playerId);
    const std::size_t at = text.find(opening);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string_view> record = StoredLayout::ObjectAtStart(text.substr(at + opening.size()));
    if (!record) {
        return std::nullopt;
    }
    try {
        const JsonDocument document(*record, JsonStyle::Stored, "AllPlayersProgress");
        return document.Root().As<GameProgress>();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

GameProgress& AllPlayersProgress::GetPlayerProgress(const std::string& playerId) {
    Read(playerId);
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
    while (!m_unread.empty()) {
        Read(std::string(m_unread.begin()->first));
    }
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
    StoredText text{std::string(kLevelsOpening)};
    std::string separator;
    auto appendUnreadBefore = [&, unread = m_unread.begin()](const std::string* playerId) mutable {
        for (; unread != m_unread.end() && (!playerId || unread->first < *playerId); ++unread) {
            text.Append(std::exchange(separator, ",") + KeyText(unread->first));
            text.Append(unread->second.storedText, unread->second.text);
        }
    };
    for (const auto& [playerId, progress] : m_playersProgresses) {
        appendUnreadBefore(&playerId);
        text.Append(std::exchange(separator, ",") + KeyText(playerId));
        text.Append(m_texts.Of(playerId, progress));
    }
    appendUnreadBefore(nullptr);
    text.Append(std::string(kLevelsEnd));
    m_texts.Settle();
    return text;
}

bool AllPlayersProgress::ReadStoredText(std::shared_ptr<const std::string> text, RecordType::KeepDropped keepDropped) {
    const auto players = StoredLayout::PlayersIn(*text);
    if (!players) {
        return false;
    }
    for (const auto& [playerId, record] : *players) {
        if (!m_unread.try_emplace(std::string(playerId), Unread{text, record}).second) {
            // Which of the two counts is the parser's to say.
            m_unread.clear();
            return false;
        }
    }
    m_keepDropped.keep = std::move(keepDropped);
    return true;
}

// The texts of the commits to come are made from those of everything read, here, where a pause is expected.
void AllPlayersProgress::ReadJson(const JsonReader& json) {
    ReadFields(json, FieldsOf(*this), kRecordName);
    WriteStoredText();
}

void AllPlayersProgress::WriteJson(JsonWriter& json) const {
    json.BeginObject();
    json.Key("levels");
    json.BeginObject();
    auto unread = m_unread.begin();
    const auto writeUnreadBefore = [&](const std::string* playerId) {
        for (; unread != m_unread.end() && (!playerId || unread->first < *playerId); ++unread) {
            std::vector<std::string> dropped;
            if (const std::optional<GameProgress> progress = ReadUnread(unread->first, unread->second, dropped)) {
                json.Write(unread->first, *progress);
            }
        }
    };
    for (const auto& [playerId, progress] : m_playersProgresses) {
        writeUnreadBefore(&playerId);
        json.Write(playerId, progress);
    }
    writeUnreadBefore(nullptr);
    json.EndObject();
    json.EndObject();
}

// Its text is made now, as the player is first asked for, rather than in the frame of the first commit.
void AllPlayersProgress::Read(const std::string& playerId) {
    const auto unread = m_unread.find(playerId);
    if (unread == m_unread.end()) {
        return;
    }
    std::vector<std::string> dropped;
    std::optional<GameProgress> progress = ReadUnread(playerId, unread->second, dropped);
    m_unread.erase(unread);
    if (m_keepDropped.keep) {
        std::ranges::for_each(dropped, m_keepDropped.keep);
    }
    if (progress) {
        const auto placed = m_playersProgresses.insert_or_assign(playerId, std::move(*progress)).first;
        m_texts.Of(playerId, placed->second);
    }
}

// The player alone in the stored text's shape, so that whatever cannot be read is named as it would have been.
std::optional<GameProgress> AllPlayersProgress::ReadUnread(const std::string& playerId, const Unread& unread,
                                                           std::vector<std::string>& dropped) const {
    std::string alone = std::string(kLevelsOpening) + KeyText(playerId);
    alone += unread.text;
    alone += kLevelsEnd;
    std::map<std::string, GameProgress> read;
    try {
        const JsonDocument document(alone, JsonStyle::Stored, std::string(kRecordName), JsonFaults::Forgiven);
        if (const std::optional<JsonReader> levels = document.Root().Find("levels")) {
            levels->Read(read);
        }
        dropped = document.DroppedTexts();
    } catch (const DataError& problem) {
        Log::Warning("The stored progress of a player cannot be read. {}", problem.what());
        dropped = {std::string(unread.text)};
    }
    const auto found = read.find(playerId);
    if (found == read.end()) {
        return std::nullopt;
    }
    return std::move(found->second);
}

}  // namespace Tandwick
