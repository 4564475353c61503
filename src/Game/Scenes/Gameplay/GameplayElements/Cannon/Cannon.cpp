/*
 * Catches a target in reach, keeps it at the muzzle and fires it on a tap. Each simulation step
 * first looks for a target if the cannon is empty and cooled down, then moves the held one, so a
 * catch is acted on in the same step. LaunchTarget() empties the cannon and starts the cooldown.
 * While levels are authored, it also draws its reach as it stood at the start.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Cannon/Cannon.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/AuthoringPreview.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(CannonTarget);
REGISTER_COMPONENT(Cannon);
REGISTER_STEP(Cannon);

constexpr float kHoldingSpotRadius = 0.1f;
/// Over the barrel, which hides the holding spot.
constexpr int kHoldingSpotSortingOrder = 30;

}  // namespace

void Cannon::OnCreate() {
    m_materialPoint = Object().Get<MaterialPointAttached>();
    ObjectTracker::Track(*this);
}

void Cannon::OnEnable() {
    InputManager::Listen(*this);
}

void Cannon::OnStart() {
    if (!Application::IsAuthoring()) {
        return;
    }
    if (m_reachLines.ShowsNow()) {
        DrawReach(Object(), ReachNow());
        return;
    }
    // Its lines, made for the first picture, then stand among its children where they would have.
    m_reachPlace = SceneObject::Create("ReachPreview", Object());
    // Taken now and kept, so that lines drawn later still show the pose at the start.
    m_reach = ReachNow();
}

void Cannon::OnPrepareDraw() {
    if (m_reachLines.Owed() && m_reachPlace) {
        DrawReach(*m_reachPlace, m_reach);
    }
}

Cannon::Reach Cannon::ReachNow() const {
    const Vec2 center = LevelSpace::PositionOf(Object());
    return {glm::inverse(LevelSpace::ToLevel(Object())), center,
            center + LevelSpace::UpOf(Object()) * m_magnetForwardOffset};
}

void Cannon::DrawReach(SceneObject& space, const Reach& reach) {
    // Drawn in its own space, so that they turn and travel with it.
    const auto draw = [&](std::vector<Vec2> outline) -> LineRenderer& {
        for (Vec2& point : outline) {
            // For an unturned, unscaled cannon at (5, 2) with an offset of 1, the holding spot (5,
            // 3) becomes (0, 1) here.
            point = Vec2(reach.toLocal * Vec4(point, 0.0f, 1.0f));
        }
        return AuthoringPreview::DrawDottedLine(space, outline);
    };
    draw(AuthoringPreview::CircleOutline(reach.center, m_captureRadius));
    draw(AuthoringPreview::CircleOutline(reach.holdingSpot, kHoldingSpotRadius)).sortingOrder =
        kHoldingSpotSortingOrder;
}

void Cannon::OnLateUpdate() {
    m_fireVisual->SetActive(static_cast<bool>(m_capturedTarget));
    if (m_base) {
        // Turning the stand back by the cannon's own angle cancels it: 30 and -30 leave it
        // upright.
        m_base->SetLocalAngle(-LevelAngle());
    }
}

float Cannon::LevelAngle() const {
    return AngleOf(LevelSpace::RightOf(Object()));
}

Vec2 Cannon::captureMagnetPositionLogical() const {
    // Measured from the simulated point, while ReachNow() reads the object's transform.
    return materialPoint().position + LevelSpace::UpOf(Object()) * m_magnetForwardOffset;
}

Vec2 Cannon::ShotVelocity() const {
    return LevelSpace::UpOf(Object()) * m_shotForce;
}

void Cannon::SimulationStep(float delta) {
    if (!m_capturedTarget && m_cooldown <= 0.0f) {
        TryToCapture();
    }
    m_cooldown -= delta;
    if (m_capturedTarget) {
        Hold(delta);
    }
    m_levelStart.CountStep();
}

void Cannon::TryToCapture() {
    for (CannonTarget& target : ObjectTracker::Get<CannonTarget>()) {
        // The first target in reach is taken, not the nearest, and one held by a robo hand is
        // passed over.
        if (Distance(target.point().position, materialPoint().position) <= m_captureRadius &&
            !RoboHandTarget::FindHolder(target.Object())) {
            Capture(target);
            return;
        }
    }
}

void Cannon::Capture(CannonTarget& target) {
    m_capturedTarget = target;
    target.isInsideCannon = true;
    // Hold() keeps this difference: a cannon at 90 that catches a target at 30 stores 60, and once
    // turned to 120 it sets the target to 60.
    m_angleDifference = LevelAngle() - target.Object().LocalAngle();
    // A target that is inside from the level's start is put straight on the muzzle, without a
    // glide.
    m_capturingTarget = !m_levelStart.IsOpen();
    onCapturedSomething.Emit(target, m_levelStart.IsOpen());
}

void Cannon::Hold(float delta) {
    MaterialPoint& point = m_capturedTarget->point();
    const Vec2 muzzle = captureMagnetPositionLogical();
    point.PlaceAt(m_capturingTarget ? MoveTowards(point.position, muzzle, m_capturingSpeed * delta) : muzzle);
    // Once the glide has arrived, the target is placed on the muzzle in every step and cannot lag
    // behind a moving cannon.
    m_capturingTarget = point.position != muzzle;
    m_capturedTarget->Object().SetLocalAngle(LevelAngle() - m_angleDifference);
}

bool Cannon::OnTouchDown(int, Vec2 position) {
    if (!m_capturedTarget || Distance(position, materialPoint().position) > m_touchDistance) {
        return false;
    }
    LaunchTarget();
    return true;
}

void Cannon::LaunchTarget() {
    // Emptied before onShot is raised, so listeners already find the cannon unloaded.
    const Ref<CannonTarget> target = std::exchange(m_capturedTarget, nullptr);
    if (!target) {
        return;
    }
    // The shot starts from the muzzle even if the target was still gliding there.
    target->point().PlaceAt(captureMagnetPositionLogical(), ShotVelocity());
    target->isInsideCannon = false;
    // With the default reach and offset of 1, a fired target starts within reach and would be
    // caught again at once without this wait.
    m_cooldown = m_recaptureTimeout;
    onShot.Emit(*target);
}

}  // namespace Tandwick
