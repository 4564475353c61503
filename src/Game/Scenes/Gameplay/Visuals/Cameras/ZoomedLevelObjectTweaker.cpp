/*
 * Shifts and turns the referenced object when a zoom event reports a zoomed-out view, and brings
 * it back on the way in. The original pose is read once in OnCreate, and both directions are
 * computed from it, so a zoom interrupted halfway adds no drift.
 */
#include "Game/Scenes/Gameplay/Visuals/Cameras/ZoomedLevelObjectTweaker.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(ZoomedLevelObjectTweaker);

// An offset shorter than this starts no tween, which leaves that part of the pose alone.
constexpr float kSmallestOffset = 0.001f;

void ZoomedLevelObjectTweaker::OnCreate() {
    ObjectTracker::Track(*this);
    m_positionLocalOriginal = m_reference->LocalPosition();
    m_rotationLocalOriginal = m_reference->LocalEulerAngles();
}

void ZoomedLevelObjectTweaker::OnEnable() {
    EventBus::Listen(*this, &ZoomedLevelObjectTweaker::OnZoomChanged);
}

void ZoomedLevelObjectTweaker::OnZoomChanged(const OnUpdateCameraZoomState& zoom) {
    // Repeated events for the same state are dropped, including a first one that reports the
    // normal view.
    if (std::exchange(m_isZoomedOut, zoom.isZoomedOut) == zoom.isZoomedOut) {
        return;
    }
    const float share = m_isZoomedOut ? 1.0f : 0.0f;
    const float seconds = m_isZoomedOut ? m_durationZoom : m_durationRestore;
    const Ease easing = m_isZoomedOut ? m_easingZoom : m_easingRestore;

    Tweens::Kill(m_reference);
    if (glm::length(m_positionOffsetWhenZoomed) > kSmallestOffset) {
        Tweens::Move(m_reference, m_positionLocalOriginal + m_positionOffsetWhenZoomed * share, seconds)
            .SetEase(easing);
    }
    if (glm::length(m_rotationOffsetWhenZoomed) > kSmallestOffset) {
        Tweens::Rotate(m_reference, m_rotationLocalOriginal + m_rotationOffsetWhenZoomed * share, seconds)
            .SetEase(easing);
    }
    // An instant change uses the same tweens and ends them at once, so both ways reach the same
    // pose.
    if (zoom.isInstant) {
        Tweens::Complete(m_reference);
    }
}

}  // namespace Tandwick
