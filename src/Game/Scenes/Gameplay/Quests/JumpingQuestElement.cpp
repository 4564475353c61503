/*
 * Runs a collectible's life as a clock that is cut into equal sections, one for each piece of its
 * visual controller. Initialize fills the clock, and it starts only after the random cooldown and
 * any activation have run out. Each step then reports the current section to the controller, until
 * the lifetime's end is signalled.
 */
#include "Game/Scenes/Gameplay/Quests/JumpingQuestElement.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Game/Scenes/Gameplay/Quests/QuestElementVisualController.h"

namespace Tandwick {

REGISTER_COMPONENT(JumpingQuestElement);

// With sections of 2 seconds, 5.9 left gives 2, 0.5 gives 0 and -0.01 gives -1. Without floor the
// cast would turn that last one into 0. The section's lifetime must not be zero.
int QuestSectionIndex(float timeLeft, float lifetimeOfSection) {
    return static_cast<int>(std::floor(timeLeft / lifetimeOfSection));
}

void JumpingQuestElement::Initialize(int starId, Vec3 cachedStarPosition,
                                     const QuestElementPositionSetting& positionSetting,
                                     const QuestConfig& questConfig) {
    QuestElement::Initialize(starId, cachedStarPosition, positionSetting, questConfig);
    const JumpSettings& jump = questConfig.jump;
    m_countdownOffset = Random::Range(jump.startCooldownMinSec, jump.startCooldownMaxSec);
    m_lifetimeOfSection = jump.lifetimeOfEachElement;
    m_timeLeft = m_lifetimeOfSection * static_cast<float>(m_visualController->TotalSections());
    m_isAlive = true;
    m_visualController->SetVisualsActive(positionSetting.hideVisual);
}

void JumpingQuestElement::AnimateActivation() {
    m_activationTimeLeft = m_visualController->ActivationDuration();
    m_visualController->AnimateActivation();
}

void JumpingQuestElement::SimulationStep(float delta) {
    QuestElement::SimulationStep(delta);
    if (isCollected()) {
        return;
    }
    // The cooldown and the activation run side by side, so the longer one sets the wait: 1 second
    // and 0.5 make 1, not 1.5.
    m_countdownOffset -= delta;
    if (m_activationTimeLeft > 0.0f) {
        m_activationTimeLeft -= delta;
    }
    if (m_countdownOffset > 0.0f || m_activationTimeLeft > 0.0f || !m_isAlive) {
        return;
    }
    // Tested before the clock is reduced, so the controller gets the final section in one step and
    // the signal follows in the next.
    if (m_timeLeft <= 0.0f) {
        // Cleared before the signal, so that listeners already find it dead and later steps cannot
        // raise it again.
        m_isAlive = false;
        OnLifetimeEnd.Emit(*this);
        return;
    }
    m_timeLeft -= delta;
    m_visualController->ProcessSection(QuestSectionIndex(m_timeLeft, m_lifetimeOfSection));
}

}  // namespace Tandwick
