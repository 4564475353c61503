#include "Platform/Orvane/Embedded/ProfileStore.h"

#include <algorithm>
#include <stdexcept>

namespace Tandwick::Orvane {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

auto CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

std::optional<Profile> First(const std::vector<Profile>& profiles) {
    return profiles.empty() ? std::nullopt : std::optional(profiles.front());
}

}  // namespace

// Ids are counted, not drawn: should this file ever be lost, the first profile meets its saved progress again.
const char* const ProfileStore::kSchema = R"(
    CREATE TABLE IF NOT EXISTS profiles (
        id TEXT PRIMARY KEY,
        handle TEXT NOT NULL UNIQUE COLLATE NOCASE,
        is_local INTEGER NOT NULL,
        language TEXT NOT NULL DEFAULT '',
        last_used INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS friends (
        player TEXT NOT NULL REFERENCES profiles,
        friend TEXT NOT NULL REFERENCES profiles,
        PRIMARY KEY (player, friend));
)";

template <class... Values>
std::vector<Profile> ProfileStore::Select(std::string_view condition, const Values&... values) const {
    const std::string sql = fmt::format("SELECT id, handle, language FROM profiles WHERE {}", condition);
    std::vector<Profile> profiles;
    for (auto row = m_database.Query(sql, values...); row.Step();) {
        profiles.push_back({row.Text(0), row.Text(1), row.Text(2)});
    }
    return profiles;
}

std::optional<Profile> ProfileStore::Find(std::string_view playerId) const {
    return First(Select("id = ?", playerId));
}

std::optional<Profile> ProfileStore::FindByHandle(std::string_view handle) const {
    return First(Select("handle = ?", Trim(handle)));
}

std::vector<Profile> ProfileStore::LocalProfiles() const {
    return Select("is_local ORDER BY rowid");
}

std::optional<Profile> ProfileStore::LastUsed() const {
    return First(Select("is_local ORDER BY last_used DESC, rowid LIMIT 1"));
}

ProfileStore::HandleProblem ProfileStore::CheckHandle(std::string_view handle, std::string_view ownerId) const {
    if (Trim(handle).empty()) {
        return HandleProblem::Empty;
    }
    if (CountCharacters(Trim(handle)) > kMaxHandleLength) {
        return HandleProblem::TooLong;
    }
    const std::optional<Profile> holder = FindByHandle(handle);
    return holder && holder->playerId != ownerId ? HandleProblem::Taken : HandleProblem::None;
}

std::string ProfileStore::SuggestHandle() const {
    for (int number = 1;; ++number) {
        if (std::string handle = fmt::format("Player {}", number); !FindByHandle(handle)) {
            return handle;
        }
    }
}

Profile ProfileStore::Add(std::string_view handle, Kind kind) {
    RequireGoodHandle(handle, {});
    const bool isLocal = kind == Kind::Local;
    m_database.Execute(
        "INSERT INTO profiles (id, handle, is_local) SELECT ?1 || (COUNT(*) + 1), ?2, ?3 FROM profiles "
        "WHERE is_local = ?3",
        isLocal ? "player-" : "rival-", Trim(handle), isLocal);
    return *FindByHandle(handle);
}

void ProfileStore::Rename(std::string_view playerId, std::string_view handle) {
    RequireGoodHandle(handle, playerId);
    m_database.Execute("UPDATE profiles SET handle = ? WHERE id = ?", Trim(handle), playerId);
}

void ProfileStore::MarkUsed(std::string_view playerId) {
    m_database.Execute("UPDATE profiles SET last_used = (id = ?) WHERE is_local", playerId);
}

void ProfileStore::SetPreferredLanguage(std::string_view playerId, std::string_view localeCode) {
    m_database.Execute("UPDATE profiles SET language = ? WHERE id = ?", localeCode, playerId);
}

std::vector<Profile> ProfileStore::FriendsOf(std::string_view playerId) const {
    return Select("id IN (SELECT friend FROM friends WHERE player = ?) ORDER BY handle", playerId);
}

bool ProfileStore::AreFriends(std::string_view playerId, std::string_view otherId) const {
    return m_database.Query("SELECT 1 FROM friends WHERE player = ? AND friend = ?", playerId, otherId).Step();
}

bool ProfileStore::SetFriends(std::string_view playerId, std::string_view otherId, bool friends) {
    const char* sql = friends ? "INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)"
                              : "DELETE FROM friends WHERE (player, friend) IN (VALUES (?1, ?2), (?2, ?1))";
    return playerId != otherId && m_database.Execute(sql, playerId, otherId) > 0;
}

void ProfileStore::RequireGoodHandle(std::string_view handle, std::string_view ownerId) const {
    if (CheckHandle(handle, ownerId) != HandleProblem::None) {
        throw std::invalid_argument(
            fmt::format("'{}' is not a free name of 1 to {} characters", handle, kMaxHandleLength));
    }
}

}  // namespace Tandwick::Orvane
