#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Scope.h"

namespace Tandwick {

class LeaderboardMenuAnimationHelper;
class LeaderboardMenuContentLeagues;
class LeaguesInfoView;
class PlayerProgress;

/// Opens the page about leagues from the header's button, and by itself on the leagues tab until the player has
/// dismissed it once.
class LeaguesInfoController final : public Component {
public:
    void Open();

private:
    void OnCreate() override;
    Task<> OpenWhenReady();
    void OnHideClicked();

    Ref<LeaderboardMenuAnimationHelper> m_animationHelper;
    Ref<LeaderboardMenuContentLeagues> m_leaguesContent;
    Ref<LeaguesInfoView> m_leaguesInfoView;

    PlayerProgress* m_player = nullptr;
    bool m_infoPassed = false;
    bool m_leaguesContentShown = false;
    bool m_leaderboardAppeared = false;

    COMPONENT(LeaguesInfoController, Component, (m_animationHelper, m_leaguesContent, m_leaguesInfoView))
};

}  // namespace Tandwick
