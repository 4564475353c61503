/*
 * Switches one badge between its locked and unlocked visuals; Selected uses the unlocked ones at a
 * larger scale.
 */
#include "Game/Scenes/Menu/Leagues/LeagueStatusBadgeView.h"

namespace Tandwick {

REGISTER_COMPONENT(LeagueStatusBadgeView);

void LeagueStatusBadgeView::SetState(State state) {
    m_lockedVisuals->SetActive(state == State::Locked);
    m_unlockedVisuals->SetActive(state != State::Locked);
    Object().SetLocalScale(state == State::Selected ? m_selectedScale : 1.0f);
}

}  // namespace Tandwick
