/*
 * Unlocks finger traces for the leagues passed and keeps the flag that draws attention to them.
 * GetRewards derives the rewards from the trace config and HighestLeaguePassed the player's reach
 * from progress; UnlockAvailableRewards compares the two and raises the flag if anything was
 * unlocked, and MarkSeen lowers it. Analytics is told only when it is registered.
 */
#include "Game/Services/Leagues/LeagueRewardsService.h"

#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Game/Skins/Traces/ITracesService.h"
#include "Game/Skins/Traces/TraceSkinsConfig.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

int LeagueRewardsService::HighestLeaguePassed() const {
    int passed = m_leagues.CurrentLeagueLevel() - 1;
    // At league 4 with wins in 2 and 5 the result is 5, so a recorded win still counts after a
    // demotion.
    for (const int level : m_player.GetProgress().wonLeagueLevels) {
        passed = std::max(passed, level);
    }
    return passed;
}

std::vector<LeagueReward> LeagueRewardsService::GetRewards() const {
    std::vector<LeagueReward> rewards;
    for (const std::string& id : Services::Get<TraceSkinsConfig>().GetIds()) {
        if (id != ITracesService::kDefaultTraceId) {
            // The level is the place in the config, not counting the default: default, a, b give a
            // at 1 and b at 2.
            rewards.push_back({id, static_cast<int>(rewards.size()) + 1});
        }
    }
    return rewards;
}

void LeagueRewardsService::UnlockAvailableRewards() {
    const int passed = HighestLeaguePassed();
    bool unlockedAny = false;
    for (const LeagueReward& reward : GetRewards()) {
        // UnlockTrace has an effect, so the level test must come first.
        if (reward.leagueLevelRequired > passed || !Services::Get<ITracesService>().UnlockTrace(reward.id)) {
            continue;
        }
        unlockedAny = true;
        if (auto* analytics = Services::TryGet<Analytics>()) {
            analytics->OnLeagueRewardUnlocked(reward.id, CustomizationType::FingerTrace);
        }
    }
    if (unlockedAny) {
        SetAttention(true);
    }
}

void LeagueRewardsService::MarkSeen() {
    SetAttention(false);
    if (auto* analytics = Services::TryGet<Analytics>()) {
        analytics->OnLeagueRewardsViewed();
    }
}

TraceRewardState LeagueRewardsService::StateOf(const std::string& traceId) const {
    const auto& traces = Services::Get<ITracesService>();
    if (!Services::Get<TraceSkinsConfig>().HasId(traceId) || !traces.IsUnlocked(traceId)) {
        return TraceRewardState::Locked;
    }
    return traces.GetCurrentTraceId() == traceId ? TraceRewardState::Equipped : TraceRewardState::NotEquipped;
}

void LeagueRewardsService::Equip(const std::string& traceId) {
    Services::Get<ITracesService>().SetCurrentTraceId(traceId);
    if (auto* analytics = Services::TryGet<Analytics>()) {
        analytics->OnLeagueRewardEquipped(traceId, CustomizationType::FingerTrace);
    }
}

void LeagueRewardsService::SetAttention(bool attention) {
    // Set before the signal, so listeners that read the flag find the new value.
    m_attention = attention;
    AttentionChanged.Emit(attention);
}

}  // namespace Tandwick
