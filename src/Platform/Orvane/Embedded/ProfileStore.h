#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Storage/Sqlite.h"
#include "Platform/Orvane/Records.h"

namespace Tandwick::Orvane {

/// The players that the embedded platform knows, and who is friends with whom.
class ProfileStore {
public:
    /// Local profiles belong to the people at this machine. Rivals are only ever added by scripts.
    enum class Kind { Local, Rival };
    enum class HandleProblem { None, Empty, TooLong, Taken };

    static constexpr int kMaxHandleLength = 16;
    static const char* const kSchema;

    explicit ProfileStore(Sqlite::Database& database) : m_database(database) {}

    std::optional<Profile> Find(std::string_view playerId) const;
    std::optional<Profile> FindByHandle(std::string_view handle) const;
    /// In the order they were made.
    std::vector<Profile> LocalProfiles() const;
    /// The local profile that played last; none before the first launch.
    std::optional<Profile> LastUsed() const;

    /// Whether a handle, without the blanks around it, may be given to a new profile or to the one of `ownerId`.
    HandleProblem CheckHandle(std::string_view handle, std::string_view ownerId = {}) const;
    /// The first of "Player 1", "Player 2" ... that is free.
    std::string SuggestHandle() const;

    // Both throw std::invalid_argument for a handle that has a problem.
    Profile Add(std::string_view handle, Kind kind);
    void Rename(std::string_view playerId, std::string_view handle);

    void MarkUsed(std::string_view playerId);
    void SetPreferredLanguage(std::string_view playerId, std::string_view localeCode);

    std::vector<Profile> FriendsOf(std::string_view playerId) const;
    bool AreFriends(std::string_view playerId, std::string_view otherId) const;
    /// Friendship is mutual. Returns whether anything changed.
    bool SetFriends(std::string_view playerId, std::string_view otherId, bool friends);

private:
    template <class... Values>
    std::vector<Profile> Select(std::string_view condition, const Values&... values) const;
    void RequireGoodHandle(std::string_view handle, std::string_view ownerId) const;

    Sqlite::Database& m_database;
};

}  // namespace Tandwick::Orvane
