/*
 * Once per simulation step, a condition is asked about its hint only while the hint is at the
 * stage this condition can change, and a true answer moves the hint on.
 */
#include "Game/Scenes/Gameplay/Hints/HandPlaced/HintCondition.h"

#include "Game/Scenes/Gameplay/Hints/HandPlaced/GameplayHint.h"

namespace Tandwick {

REGISTER_STEP(HintCondition);

void HintCondition::OnCreate() {
    ObjectTracker::Track(*this);
    if (!m_hint) {
        m_hint = Object().Get<GameplayHint>();
    }
}

void HintCondition::SimulationStep(float delta) {
    // Hiding is for good, so nothing is left to ask after it.
    if (!m_hint || m_hint->IsHidden()) {
        return;
    }
    const HintConditionType due = m_hint->IsShown() ? HintConditionType::Hide : HintConditionType::Show;
    if (m_type == due && CheckCondition(delta)) {
        m_type == HintConditionType::Show ? m_hint->Show() : m_hint->Hide();
    }
}

}  // namespace Tandwick
