/*
 * Locks its targets at start and unlocks them when an activator's point first comes within the
 * radius. The distance test goes on in later steps, but ActivateTrigger acts only once, so
 * activators may stay or return without effect.
 */
#include "Game/Scenes/Gameplay/GameplayElements/TriggerZone/TriggerZone.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(TriggerZoneActivator);
REGISTER_COMPONENT(TriggerZone);
REGISTER_STEP(TriggerZone);

void TriggerZone::OnCreate() {
    m_materialPoint = Object().Get<MaterialPointAttached>();
    ObjectTracker::Track(*this);
}

void TriggerZone::OnStart() {
    // This has to follow each target's OnCreate, which drops components that are already disabled
    // from its list. Locked any earlier, they would fall off that list and stay disabled.
    for (const Ref<TriggerZoneTarget>& target : m_targets) {
        if (target) {
            target->MakeDisabled(m_triggerActivationVisualSettings);
        }
    }
}

void TriggerZone::SimulationStep(float) {
    for (const TriggerZoneActivator& activator : ObjectTracker::Get<TriggerZoneActivator>()) {
        if (Distance(m_materialPoint->Point().position, activator.point().position) <= m_triggerRadius) {
            ActivateTrigger();
            return;
        }
    }
}

void TriggerZone::ActivateTrigger() {
    if (std::exchange(m_triggered, true)) {
        return;
    }
    for (const Ref<TriggerZoneTarget>& target : m_targets) {
        if (target) {
            target->TriggerActivation(m_triggerActivationVisualSettings);
        }
    }
    m_animation->SetAndAutoPlay(m_triggeredAnimationClip);
    m_triggerFeedback->Play();
}

}  // namespace Tandwick
