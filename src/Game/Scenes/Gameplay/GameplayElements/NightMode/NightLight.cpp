/*
 * Shapes a spot light to match a radius and starts its animations as the level is shown, zoomed,
 * replayed or hidden. Creation settles the id and the cone before the animations receive the
 * light. After that, the frame update keeps the light at the right height and waits for the pencil
 * to pass before showing it. The simulation step matters only while a recorded position is set.
 */
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLight.h"

#include "Engine/Graphics/Light.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLightAnimations.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Game/Scenes/Shared/IntroPencilAnimation/PencilPositionDependency.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(NightLight);
REGISTER_STEP(NightLight);
REGISTER_PAUSE(NightLight);

// From this height, a cone of this angle lights a disc of this diameter.
constexpr float kSpotHeight = 5.55f;
constexpr float kReferenceDiameter = 10.0f;
constexpr float kReferenceAngle = 84.0f;
constexpr float kDegreesPerUnit = 6.0f;
constexpr float kPenumbraAngle = 2.0f;

}  // namespace

void NightLight::OnCreate() {
    // An id of 0 means that none has been given yet.
    if (m_id == 0) {
        TakeFreeId();
    }
    ObjectTracker::Track(*this);
    ShapeLight();
    m_animations->Initialize(*m_light);
}

void NightLight::TakeFreeId() {
    for (const Ref<NightLight>& light : m_materialPointAttached->Root().GetAllInChildren<NightLight>(true)) {
        m_id = std::max(m_id, light->m_id);
    }
    // One more than the highest id in the level: with 1 and 3 taken, the new one is 4.
    ++m_id;
}

void NightLight::ShapeLight() {
    const float diameter = 2.0f * m_radius;
    // A straight line stands in for the true cone angle. A radius of 4 gives a diameter of 8 and
    // an angle of 72, close to the 71.6 that the height calls for. Far from the reference diameter
    // the two drift apart.
    m_light->spotAngle = kDegreesPerUnit * (diameter - kReferenceDiameter) + kReferenceAngle;
    m_light->innerSpotAngle = m_light->spotAngle - kPenumbraAngle;
    m_light->range = diameter;
}

void NightLight::OnEnable() {
    EventBus::Listen<NotepadAnimationEvents::OnNotepadHideAnimationStarted>(
        *this, [this] { m_animations->PlayHideAnimation(); });
}

void NightLight::ShowForReplay() {
    m_animations->ShowZoomedOut();
    // Also marks the show animation as started, so that OnUpdate does not start it again when the
    // pencil passes.
    PlayShowAnimation(true);
}

void NightLight::OnUpdate() {
    // The camera shrinks the level but not its depth. Coming closer keeps the lit disc true to the radius.
    const Vec3 scale = Object().WorldScale();
    // At a scale of 0.5 across and 1 in depth, the light sits at 2.775 instead of 5.55, which
    // halves the disc along with the level.
    m_light->Object().SetLocalPosition(Vec3(0.0f, 0.0f, -kSpotHeight * scale.x / scale.z));

    if (!m_showAnimationStarted && m_pencilPositionDependency->pencilPositionPassed()) {
        PlayShowAnimation(false);
    }
}

void NightLight::PlayShowAnimation(bool withDelay) {
    m_animations->PlayShowAnimation(withDelay);
    m_showAnimationStarted = true;
}

void NightLight::SetPaused(bool paused) {
    const Ref<CameraLogicNotepadScaling> camera = ObjectTracker::GetAny<CameraLogicNotepadScaling>();
    const bool isZoomedOut = paused && camera && camera->isZoomedOut();
    // Acts only on a change, so repeated calls do not restart an animation. Unpausing counts as
    // zoomed in, whatever the camera says.
    if (std::exchange(m_isZoomedOut, isZoomedOut) == isZoomedOut) {
        return;
    }
    if (isZoomedOut) {
        m_animations->PlayZoomOutAnimation();
    } else {
        m_animations->PlayZoomInAnimation();
    }
}

void NightLight::SimulationStep(float) {
    // The recorded position replaces the point's own in each step for as long as it is set.
    if (m_recordedPosition) {
        m_materialPointAttached->Point().position = *m_recordedPosition;
    }
}

}  // namespace Tandwick
