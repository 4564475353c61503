/*
 * Lists the finger traces that can be equipped and opens or closes the panel that holds them.
 * OnStart unlocks what is due, builds the rows and closes the panel; from then on Toggle flips it
 * and tells the listeners.
 */
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuLeagueRewards.h"

#include "Game/Scenes/Menu/Leagues/TraceRewardItem.h"
#include "Game/Services/Leagues/LeagueRewardsService.h"
#include "Game/Skins/Traces/ITracesService.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuLeagueRewards);

bool LeaderboardMenuLeagueRewards::expanded() const {
    return m_rewardsContainer->IsActive();
}

void LeaderboardMenuLeagueRewards::OnCreate() {
    m_rewards = &Services::Get<LeagueRewardsService>();
}

void LeaderboardMenuLeagueRewards::OnStart() {
    m_rewards->UnlockAvailableRewards();
    // The default trace comes first, ahead of the league rewards.
    AddRow(std::string(ITracesService::kDefaultTraceId));
    for (LeagueReward& reward : m_rewards->GetRewards()) {
        AddRow(std::move(reward.id));
    }
    SetState(false);
}

void LeaderboardMenuLeagueRewards::AddRow(std::string traceId) {
    TraceRewardItem& row = m_rewardTemplate.Instantiate(*m_rewardsRoot);
    // The object is named before the id is moved into the row.
    row.Object().SetName(traceId);
    row.Initialize(std::move(traceId), *m_rewards);
    // Equipping one trace refreshes every row, as the one equipped before must change too.
    row.OnEquippedItem.Connect(*this, &LeaderboardMenuLeagueRewards::RefreshRows);
    m_rows.emplace_back(row);
}

void LeaderboardMenuLeagueRewards::RefreshRows() {
    for (const Ref<TraceRewardItem>& row : m_rows) {
        row->Refresh();
    }
}

void LeaderboardMenuLeagueRewards::SetState(bool open) {
    if (open) {
        // Rewards are marked seen before the marker below asks for attention, so opening the panel
        // can clear it.
        m_rewards->MarkSeen();
        for (const Ref<SceneObject>& object : m_objectsToResetScale) {
            object->SetLocalScale(1.0f);
        }
    }
    m_attentionMarker->SetActive(m_rewards->attention());
    m_rewardsContainer->SetActive(open);
    m_rewardsButtonContainer->SetActive(!open);
}

void LeaderboardMenuLeagueRewards::Toggle() {
    const bool open = !expanded();
    SetState(open);
    // Only this method emits; SetState alone, as in OnStart, changes the panel without telling the
    // listeners.
    OnRewardsToggled.Emit(open);
}

}  // namespace Tandwick
