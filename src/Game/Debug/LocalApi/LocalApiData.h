#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Core/Random.h"
#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

class OrvaneLeaderboards;

/// One score on one of the mock's boards. A fake player's id is their name.
struct LocalApiRecord {
    std::string id;
    std::int64_t score = 0;

    bool isValid() const { return !id.empty(); }

    static LocalApiRecord CreateSelf(int score) { return {GetLocalPlayerId(), score}; }
    /// Those of the current profile, with stand-ins when there is none.
    static std::string GetLocalPlayerId();
    static std::string GetLocalPlayerHandle();
    /// The player goes by either their id or their handle.
    static bool IsLocalPlayerId(const std::string& id);
    static bool IsLocalPlayerId(const std::string& id, const std::string& localPlayerId,
                                const std::string& localPlayerHandle);
    /// The name that a board shows for a record: the local player's handle, or another player's id.
    static std::string GetLocalPlayerHandle(const std::string& id, const std::string& localPlayerId,
                                            const std::string& localPlayerHandle);
    /// Five to twenty letters that can be pronounced. It may be taken.
    static std::string GenerateId(RandomGenerator& random = Random::Generator());

    void WriteJson(JsonWriter& json) const;

    RECORD(LocalApiRecord, (id, score))
};

/// One of the mock's boards.
struct LocalApiLeaderboardData {
    /// In the order they were added.
    std::vector<LocalApiRecord> records;
    /// The first call to the boards after this moment empties it.
    std::optional<DateTime> resetTime;

    /// Highest first. Equal scores share a rank, and keep their order.
    std::vector<LeaderboardEntry> AsSortedEntries() const;
    /// Invalid when the player is not on the board.
    LeaderboardEntry GetLocalPlayerEntry() const;

    bool Has(const std::string& id) const;
    /// Says how many records it removed.
    int Remove(const std::string& id);
    void RemoveLocalPlayer();

    void WriteJson(JsonWriter& json) const;

    RECORD(LocalApiLeaderboardData, (records, resetTime))
};

/// All that the mock of the board and friends services knows.
class LocalApiData {
public:
    /// An empty board for each of the game's.
    static LocalApiData CreateEmptyFromOrvaneLeaderboards(const OrvaneLeaderboards& boards);
    /// Makes each of the game's stats feed its boards.
    void PatchWithExistingStats(const OrvaneLeaderboards& boards);

    /// Adds a board that is missing.
    LocalApiLeaderboardData& GetLeaderboardData(const std::string& leaderboardName) { return m_data[leaderboardName]; }
    std::vector<LocalApiLeaderboardData*> GetLeaderboardsDataByStat(const std::string& statName);
    std::map<std::string, LocalApiLeaderboardData>& GetAllLeaderboardData() { return m_data; }

    const std::vector<std::string>& GetFriends() const { return m_friends; }
    /// Of an id that comes twice, the first is kept.
    void SetFriends(std::vector<std::string> friends);
    bool IsFriend(const std::string& id) const;

    /// No board holds a record.
    bool IsEmpty() const;

private:
    std::map<std::string, LocalApiLeaderboardData> m_data;
    std::map<std::string, std::vector<std::string>> m_statNameToLeaderboards;
    std::vector<std::string> m_friends;

    RECORD(LocalApiData,
           ((m_data, "m_data"), (m_statNameToLeaderboards, "m_statNameToLeaderboards"), (m_friends, "m_friends")))
};

}  // namespace Tandwick
