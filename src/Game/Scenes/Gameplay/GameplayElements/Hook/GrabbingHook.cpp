/*
 * Checks the distance to each target in every simulation step, until one is in reach and gets the
 * rope. The grab is final: the hook hides its waiting look and disables itself, and grabbing() and
 * used() then tell from the rope whether it still holds.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"

#include "Game/Scenes/Gameplay/GameplayElements/HasActiveVisual.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHookVisual.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(GrabbingHookTarget);
REGISTER_COMPONENT(GrabbingHook);
REGISTER_STEP(GrabbingHook);

constexpr float kMinVisualRadius = 0.5f;

}  // namespace

void GrabbingHook::OnCreate() {
    m_pointAttached = Object().Get<MaterialPointAttached>();
    ObjectTracker::Track(*this);
}

void GrabbingHook::OnStart() {
    m_visual->SetRadius(VisualRadius());
    ShowWaiting(!m_grabbedSomething);
}

bool GrabbingHook::grabbing() const {
    return m_ropeReference && !m_ropeReference->IsCut();
}

float GrabbingHook::VisualRadius() const {
    // A radius of 3 with an offset of 1 draws 2. A radius of 1.2 would leave 0.2, so the minimum
    // of 0.5 is drawn instead.
    return std::max(m_radius - m_visualOffset, kMinVisualRadius);
}

void GrabbingHook::SimulationStep(float) {
    // This flag only pauses the hook, which stays enabled and goes on looking once the flag is
    // cleared.
    if (grabbingExplicitlyDisabled) {
        return;
    }
    // Covers a hook that was enabled again after its grab, so that it never throws a second rope.
    if (m_grabbedSomething) {
        SetEnabled(false);
        return;
    }
    for (GrabbingHookTarget& target : ObjectTracker::Get<GrabbingHookTarget>()) {
        // The first target in tracker order wins, not the nearest. A negative radius, such as the
        // default, reaches nothing.
        if (Distance(m_pointAttached->Point().position, target.point().position) <= m_radius) {
            Grab(target);
            return;
        }
    }
}

void GrabbingHook::Grab(GrabbingHookTarget& target) {
    m_ropeReference = Rope::Spawn(m_ropeTemplate, Object(), target.Object(), m_length);
    PlaySoundTemplate(m_ropeCreatedSoundTemplate);
    m_grabbedSomething = true;
    ShowWaiting(false);
    SetEnabled(false);
}

void GrabbingHook::ShowWaiting(bool waiting) {
    m_visual->Object().SetActive(waiting);
    if (m_hookPointVisual) {
        m_hookPointVisual->SetActive(waiting);
    }
}

}  // namespace Tandwick
