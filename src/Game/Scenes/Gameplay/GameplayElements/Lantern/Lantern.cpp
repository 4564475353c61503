/*
 * Looks for a target within reach while empty, and gives it back when touched. Catches and
 * releases go through the target, which reports to all lanterns, this one included, so the state
 * changes in those callbacks. Once no valid target is left, the lantern stops for good.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/Lantern.h"

#include "Game/Scenes/Gameplay/Logic/InputManager.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(Lantern);
REGISTER_STEP(Lantern);

constexpr float kRecaptureSeconds = 1.0f;

}  // namespace

void Lantern::OnCreate() {
    m_point = Object().Get<MaterialPointAttached>();
    ObjectTracker::Track(*this);
}

void Lantern::OnEnable() {
    InputManager::Listen(*this);
}

void Lantern::SimulationStep(float delta) {
    if (m_isTargetDestroyed) {
        return;
    }
    m_nextCaptureTimer -= delta;
    // The target has ceased to exist while caught. No lantern was tapped, so the release is
    // reported as inactive.
    if (m_isFull && !m_target) {
        Empty(false);
    }
    if (!m_isFull && m_nextCaptureTimer <= 0.0f) {
        TryToCapture();
    }
}

void Lantern::TryToCapture() {
    bool isAnyLeft = false;
    for (LanternTarget& target : ObjectTracker::Get<LanternTarget>()) {
        if (!target.isValid()) {
            continue;
        }
        // Set before the distance check: a valid target far out of reach still keeps the lantern
        // waiting.
        isAnyLeft = true;
        if (Distance(target.position(), position()) <= m_collisionDistance) {
            target.OnCaptured(*this);
            return;
        }
    }
    if (!isAnyLeft) {
        OnTargetDestroyed();
    }
}

bool Lantern::OnTouchDown(int, Vec2 touch) {
    if (!m_target || Distance(touch, position()) > m_touchDistance) {
        return false;
    }
    m_target->OnReleased(*this);
    // The target reappears at this lantern, within its reach, and would be caught again in the
    // next step without this pause. Other lanterns get no pause.
    m_nextCaptureTimer = kRecaptureSeconds;
    return true;
}

void Lantern::OnCapturedSomething(LanternTarget& target, bool activeLantern) {
    if (!m_target) {
        m_target = target;
        m_isFull = true;
        onCaptureSomething.Emit(target, activeLantern);
    }
}

void Lantern::OnReleasedSomething(LanternTarget& target, bool activeLantern) {
    // A lantern that holds something else must not be emptied by this release.
    if (m_target.Get() == &target) {
        Empty(activeLantern);
    }
}

void Lantern::Empty(bool activeLantern) {
    m_isFull = false;
    // Both fields are cleared before the signal goes out, so listeners already find the lantern
    // empty.
    onReleaseSomething.Emit(std::exchange(m_target, nullptr), activeLantern);
}

void Lantern::OnTargetDestroyed() {
    m_isTargetDestroyed = true;
    onTargetDestroyed.Emit();
}

}  // namespace Tandwick
