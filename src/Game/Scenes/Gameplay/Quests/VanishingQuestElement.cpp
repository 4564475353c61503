/*
 * Runs a collectible through an optional hidden wait, a random pause and then a life counted down
 * in sections. Initialize sets the timers, and the simulation steps use them up one after another.
 * At the end the alive flag is cleared, which stops further steps, and the signal is raised.
 */
#include "Game/Scenes/Gameplay/Quests/VanishingQuestElement.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Random.h"
#include "Game/Scenes/Gameplay/Quests/JumpingQuestElement.h"
#include "Game/Scenes/Gameplay/Quests/QuestElementVisualController.h"

namespace Tandwick {

REGISTER_COMPONENT(VanishingQuestElement);

void VanishingQuestElement::Initialize(int starId, Vec3 cachedStarPosition,
                                       const QuestElementPositionSetting& positionSetting,
                                       const QuestConfig& questConfig) {
    QuestElement::Initialize(starId, cachedStarPosition, positionSetting, questConfig);
    const VanishSetting& vanish = questConfig.vanish;
    if (vanish.appearWithDelay) {
        body().SetActive(false);
        m_appearCooldown = vanish.appearDelay;
    }
    m_countdownOffset = Random::Range(vanish.startCooldownMinSec, vanish.startCooldownMaxSec);
    m_lifetimeOfSection = vanish.lifetimeOfEachElement;
    // Four sections of 1.5 seconds make a life of 6; the wait to appear and the random pause come
    // on top.
    m_timeLeft = m_visualController ? m_lifetimeOfSection * static_cast<float>(m_visualController->TotalSections())
                                    : kLifetimeWithoutVisuals;
    m_isAlive = true;
    if (m_visualController) {
        m_visualController->SetVisualsActive(positionSetting.hideVisual);
    }
}

void VanishingQuestElement::SimulationStep(float delta) {
    if (!m_isAlive) {
        return;
    }
    if (!hasAppeared()) {
        m_appearCooldown -= delta;
        if (m_appearCooldown <= 0.0f) {
            Appear();
        }
        return;
    }
    // Not reached while the element waits to appear or after it has vanished.
    QuestElement::SimulationStep(delta);
    if (isCollected()) {
        return;
    }
    m_countdownOffset -= delta;
    if (m_countdownOffset > 0.0f) {
        return;
    }
    // Tested before time is taken off, so the step that uses up the life still updates the
    // sections, and the end comes one step later. QuestSectionIndex can therefore be given zero or
    // less.
    if (m_timeLeft <= 0.0f) {
        // Cleared before the signal goes out, so listeners already find the element dead.
        m_isAlive = false;
        AnimateVanishing();
        OnLifetimeEnd.Emit(*this);
        return;
    }
    m_timeLeft -= delta;
    if (m_visualController) {
        m_visualController->ProcessSection(QuestSectionIndex(m_timeLeft, m_lifetimeOfSection));
    }
}

void VanishingQuestElement::Appear() {
    m_isAppear = true;
    AnimateAppear();
    body().SetActive(true);
}

void VanishingQuestElement::CheatCollect(StarCollector& collector) {
    if (m_isAlive) {
        QuestElement::CheatCollect(collector);
    }
}

void VanishingQuestElement::AnimateAppear() {
    if (m_visualController) {
        m_visualController->AnimateActivation();
    }
}

void VanishingQuestElement::AnimateVanishing() {
    if (m_enableVanishingSound && m_vanishingSound) {
        m_vanishingSound->Play();
    }
    if (m_visualController) {
        m_visualController->AnimateVanishing();
    }
}

}  // namespace Tandwick
