/*
 * Follows the enabled virtual camera of the highest priority, copying its position, rotation and
 * lens onto this object's camera. When another view takes over, a timed blend starts from the
 * outgoing view, which is sampled again each frame so that its movement carries on. Each shot
 * shown is remembered, so a blend that is interrupted can continue from the picture on screen
 * without a jump.
 */
#include "Engine/Graphics/CameraDirector.h"

#include "Engine/Graphics/EnabledSet.h"

namespace Tandwick {
namespace {

Ref<VirtualCamera> HighestView() {
    Ref<VirtualCamera> highest;
    for (const Ref<VirtualCamera>& view : EnabledSet<VirtualCamera>::All()) {
        // Among equal priorities the later one in the set wins: of 1, 5, 5 it is the third.
        if (!highest || view->priority >= highest->priority) {
            highest = view;
        }
    }
    return highest;
}

}  // namespace

REGISTER_COMPONENT(CameraDirector);

void CameraDirector::Cut() {
    m_live = HighestView();
    m_duration = 0;
    if (m_live) {
        Show(ShotOf(*m_live));
    }
}

void CameraDirector::OnLateUpdate() {
    const Ref<VirtualCamera> highest = HighestView();
    if (!highest || !m_live) {
        Cut();
        return;
    }
    if (highest != m_live) {
        // This must come before the timers are reset, because it asks about the old blend. If that
        // was still running, the new one starts from the frozen shot in m_from instead of
        // following a view.
        m_outgoing = IsBlending() ? nullptr : m_live;
        m_from = m_shown;
        m_live = highest;
        m_elapsed = 0;
        // With a duration of 0, IsBlending is false below, so the new view shows at once and
        // nothing is divided by zero.
        m_duration = highest->blendSeconds.value_or(blendSeconds);
    }

    m_elapsed += Time::Delta();
    if (!IsBlending()) {
        Show(ShotOf(*m_live));
        return;
    }
    if (m_outgoing) {
        m_from = ShotOf(*m_outgoing);
    }
    Show(Mix(m_from, ShotOf(*m_live), blendCurve.Evaluate(m_elapsed / m_duration)));
}

CameraDirector::Shot CameraDirector::ShotOf(const VirtualCamera& view) {
    return {view.Object().Position(), view.Object().Rotation(), view};
}

CameraDirector::Shot CameraDirector::Mix(const Shot& from, const Shot& to, float t) {
    // A curve may overshoot 1, and position and lens size follow it, but the clip planes stay
    // between those of the two shots. The kind of projection cannot be mixed, so it switches as
    // the blend starts.
    return {LerpUnclamped(from.position, to.position, t),
            glm::slerp(from.rotation, to.rotation, t),
            {.orthographic = to.lens.orthographic,
             .orthographicSize = LerpUnclamped(from.lens.orthographicSize, to.lens.orthographicSize, t),
             .fieldOfView = LerpUnclamped(from.lens.fieldOfView, to.lens.fieldOfView, t),
             .nearClip = Lerp(from.lens.nearClip, to.lens.nearClip, t),
             .farClip = Lerp(from.lens.farClip, to.lens.farClip, t)}};
}

void CameraDirector::Show(const Shot& shot) {
    m_shown = shot;
    Object().SetPosition(shot.position);
    Object().SetRotation(shot.rotation);
    static_cast<Lens&>(*Object().Get<Camera>()) = shot.lens;
}

}  // namespace Tandwick
