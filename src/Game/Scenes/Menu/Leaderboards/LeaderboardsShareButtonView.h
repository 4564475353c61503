#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Animator;
class ILeaderboard;

/// The share button under a board. It shows only while its board is synced and there is something to share.
class LeaderboardsShareButtonView final : public Component {
public:
    using Action = std::function<void()>;

    bool isVisible() const;
    /// Nothing and nothing turns sharing off.
    void SetState(ILeaderboard* leaderboard, Action action);
    void DoShareAction();

private:
    void OnLateUpdate() override;

    Ref<Animator> m_animator;
    Action m_action;
    /// A board of the platform's set, which lives as long as the game.
    ILeaderboard* m_leaderboard = nullptr;

    COMPONENT(LeaderboardsShareButtonView, Component, (m_animator), (DoShareAction))
};

}  // namespace Tandwick
