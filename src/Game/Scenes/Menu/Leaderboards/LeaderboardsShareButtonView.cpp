/*
 * Shows or hides the share button by checking its state every late update, so a board that becomes
 * synced later reveals it without another SetState.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardsShareButtonView.h"

#include "Engine/Animation/Animator.h"
#include "Game/Orvane/Leaderboards/Leaderboard.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardsShareButtonView);

namespace {

constexpr std::string_view kIsVisible = "IsVisible";
/// Hiding is near instant; showing plays at its own pace.
constexpr float kHidingSpeed = 100.0f;

}  // namespace

bool LeaderboardsShareButtonView::isVisible() const {
    return m_action && m_leaderboard && m_leaderboard->synced();
}

void LeaderboardsShareButtonView::SetState(ILeaderboard* leaderboard, Action action) {
    m_leaderboard = leaderboard;
    m_action = std::move(action);
}

void LeaderboardsShareButtonView::DoShareAction() {
    // Checked again at the press, since the button may still be on screen while it hides, and
    // calling an empty action would throw.
    if (isVisible()) {
        m_action();
    }
}

void LeaderboardsShareButtonView::OnLateUpdate() {
    const bool visible = isVisible();
    m_animator->SetSpeed(visible ? 1.0f : kHidingSpeed);
    m_animator->SetBool(kIsVisible, visible);
}

}  // namespace Tandwick
