#pragma once

#include <vector>

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class LeagueRewardsService;
class TraceRewardItem;

/// The panel under the leagues header that lists the finger traces that leagues award. It is closed when created;
/// a marker on its button tells of a reward that the player has not looked at.
class LeaderboardMenuLeagueRewards final : public Component {
public:
    BoundEvent<bool> OnRewardsToggled;

    bool expanded() const;
    void SetState(bool open);
    void Toggle();

private:
    void OnCreate() override;
    void OnStart() override;
    void AddRow(std::string traceId);
    void RefreshRows();

    Ref<SceneObject> m_rewardsContainer;
    Ref<SceneObject> m_rewardsRoot;
    Template<TraceRewardItem> m_rewardTemplate;
    Ref<SceneObject> m_rewardsButtonContainer;
    Ref<SceneObject> m_attentionMarker;
    std::vector<Ref<SceneObject>> m_objectsToResetScale;

    LeagueRewardsService* m_rewards = nullptr;
    std::vector<Ref<TraceRewardItem>> m_rows;

    COMPONENT(LeaderboardMenuLeagueRewards, Component,
              (m_rewardsContainer, m_rewardsRoot, m_rewardTemplate, m_rewardsButtonContainer, m_attentionMarker,
               m_objectsToResetScale, OnRewardsToggled),
              (Toggle))
};

}  // namespace Tandwick
