#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Signal.h"

namespace Tandwick {

class ILeaguesService;
class PlayerProgress;

/// A trace skin, and the league that must be passed for it.
struct LeagueReward {
    std::string id;
    int leagueLevelRequired = 0;
};

/// What the rewards panel shows of a trace skin.
enum class TraceRewardState { Locked, NotEquipped, Equipped };

/// Hands out the trace skins that leagues earn: the first after the default for league 1, and so on.
class LeagueRewardsService {
public:
    LeagueRewardsService(const ILeaguesService& leagues, PlayerProgress& player)
        : m_leagues(leagues), m_player(player) {}

    std::vector<LeagueReward> GetRewards() const;
    /// Those of every league that the player has risen above or passed a season in.
    void UnlockAvailableRewards();

    /// Whether a skin was unlocked in this run that the player has not looked at.
    bool attention() const { return m_attention; }
    void MarkSeen();

    TraceRewardState StateOf(const std::string& traceId) const;
    void Equip(const std::string& traceId);

    Signal<bool> AttentionChanged;

private:
    void SetAttention(bool attention);
    int HighestLeaguePassed() const;

    const ILeaguesService& m_leagues;
    PlayerProgress& m_player;
    bool m_attention = false;
};

}  // namespace Tandwick
