#include "Game/Debug/LocalApi/LocalApiData.h"

#include "Engine/Data/Codec.h"
#include "Game/Orvane/Leaderboards/LeaderboardModel.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// Looked up once for a whole board. Never kept longer: after a login or a switch of profile, the boards show the
/// player who plays now rather than the one who played first.
struct LocalPlayer {
    std::string id;
    std::string handle;

    LocalPlayer() {
        const Orvane::Profile profile = Services::Get<OrvaneController>().GetPlayerProfile();
        id = profile.playerId.empty() ? "local_profile_id" : profile.playerId;
        handle = profile.handle.empty() ? "PlayerName" : profile.handle;
    }

    bool Is(const std::string& recordId) const { return LocalApiRecord::IsLocalPlayerId(recordId, id, handle); }
};

}  // namespace

std::string LocalApiRecord::GetLocalPlayerId() {
    return LocalPlayer().id;
}

std::string LocalApiRecord::GetLocalPlayerHandle() {
    return LocalPlayer().handle;
}

bool LocalApiRecord::IsLocalPlayerId(const std::string& id) {
    return LocalPlayer().Is(id);
}

bool LocalApiRecord::IsLocalPlayerId(const std::string& id, const std::string& localPlayerId,
                                     const std::string& localPlayerHandle) {
    return !id.empty() && (id == localPlayerId || id == localPlayerHandle);
}

std::string LocalApiRecord::GetLocalPlayerHandle(const std::string& id, const std::string& localPlayerId,
                                                 const std::string& localPlayerHandle) {
    return IsLocalPlayerId(id, localPlayerId, localPlayerHandle) ? localPlayerHandle : id;
}

std::string LocalApiRecord::GenerateId(RandomGenerator& random) {
    constexpr std::string_view kLetters[] = {"bcdfghjklmnpqrstvwxz", "aeiouy"};
    std::string id(random.Range(5, 21), ' ');
    for (std::size_t i = 0; i < id.size(); ++i) {
        id[i] = kLetters[i % 2][random.Range(0, static_cast<int>(kLetters[i % 2].size()))];
    }
    return id;
}

void LocalApiRecord::WriteJson(JsonWriter& json) const {
    json.BeginObject();
    json.Write("id", id);
    json.Write("score", score);
    json.Write("isValid", isValid());
    json.EndObject();
}

std::vector<LeaderboardEntry> LocalApiLeaderboardData::AsSortedEntries() const {
    std::vector<LocalApiRecord> sorted = records;
    std::ranges::stable_sort(sorted, std::greater(), &LocalApiRecord::score);
    const LocalPlayer player;
    std::vector<LeaderboardEntry> entries;
    for (const auto& [id, score] : sorted) {
        const int position = static_cast<int>(entries.size()) + 1;
        const int rank = !entries.empty() && entries.back().score == score ? entries.back().rank : position;
        entries.push_back(
            {id, LocalApiRecord::GetLocalPlayerHandle(id, player.id, player.handle), score, rank, position});
    }
    return entries;
}

LeaderboardEntry LocalApiLeaderboardData::GetLocalPlayerEntry() const {
    const LocalPlayer player;
    for (const LeaderboardEntry& entry : AsSortedEntries()) {
        if (player.Is(entry.playerId)) {
            return entry;
        }
    }
    return {};
}

bool LocalApiLeaderboardData::Has(const std::string& id) const {
    return std::ranges::find(records, id, &LocalApiRecord::id) != records.end();
}

int LocalApiLeaderboardData::Remove(const std::string& id) {
    return static_cast<int>(std::erase_if(records, [&](const LocalApiRecord& record) { return record.id == id; }));
}

void LocalApiLeaderboardData::RemoveLocalPlayer() {
    const LocalPlayer player;
    Remove(player.id);
    Remove(player.handle);
}

void LocalApiLeaderboardData::WriteJson(JsonWriter& json) const {
    json.BeginObject();
    json.Write("records", records);
    json.Key("resetTime");
    resetTime ? json.String(resetTime->ToString("yyyy-MM-dd") + 'T' + resetTime->ToString("HH:mm:ss")) : json.Null();
    json.EndObject();
}

LocalApiData LocalApiData::CreateEmptyFromOrvaneLeaderboards(const OrvaneLeaderboards& boards) {
    LocalApiData data;
    for (const auto& model : boards.registeredModels()) {
        data.GetLeaderboardData(model->leaderboardName());
    }
    data.PatchWithExistingStats(boards);
    return data;
}

void LocalApiData::PatchWithExistingStats(const OrvaneLeaderboards& boards) {
    for (const auto& model : boards.registeredModels()) {
        std::vector<std::string>& boards = m_statNameToLeaderboards[model->statName()];
        if (std::ranges::count(boards, model->leaderboardName()) == 0) {
            boards.push_back(model->leaderboardName());
        }
    }
}

std::vector<LocalApiLeaderboardData*> LocalApiData::GetLeaderboardsDataByStat(const std::string& statName) {
    std::vector<LocalApiLeaderboardData*> boards;
    if (const auto names = m_statNameToLeaderboards.find(statName); names != m_statNameToLeaderboards.end()) {
        for (const std::string& name : names->second) {
            boards.push_back(&GetLeaderboardData(name));
        }
    }
    return boards;
}

void LocalApiData::SetFriends(std::vector<std::string> friends) {
    m_friends.clear();
    for (std::string& id : friends) {
        if (!IsFriend(id)) {
            m_friends.push_back(std::move(id));
        }
    }
}

bool LocalApiData::IsFriend(const std::string& id) const {
    return std::ranges::find(m_friends, id) != m_friends.end();
}

bool LocalApiData::IsEmpty() const {
    return std::ranges::all_of(m_data, [](const auto& board) { return board.second.records.empty(); });
}

}  // namespace Tandwick
