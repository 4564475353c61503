/*
 * Plays the effects of a cannon's catch and shot, and shows the predicted flight while it is
 * loaded. The effects answer the cannon's signals, connected on enabling; the line is worked out
 * anew in each late update, so it follows the cannon as it turns.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Cannon/CannonAnimations.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Cannon/Cannon.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(CannonAnimations);

constexpr float kBounceSeconds = 0.5f;
/// Ends the prediction for a body that would never cover the distance.
constexpr int kMaxPredictedSteps = 240;

}  // namespace

void CannonAnimations::OnCreate() {
    ObjectTracker::Track(*this);
}

void CannonAnimations::OnEnable() {
    WhileEnabled().Keep(m_cannon->onShot.Connect([this](CannonTarget&) { OnShot(); }));
    WhileEnabled().Keep(
        m_cannon->onCapturedSomething.Connect([this](CannonTarget&, bool levelStart) { OnCaptured(levelStart); }));
}

void CannonAnimations::OnCaptured(bool levelStart) {
    // A target that is inside from the level's start was not caught in play, so nothing is shown
    // for it.
    if (!levelStart) {
        GameTweenHelpers::SimpleBounceIn(m_cannon->rotatablePart(), kBounceSeconds);
        m_onCapturedEffects->Play();
    }
}

void CannonAnimations::OnShot() {
    GameTweenHelpers::SimpleBounceOut(m_cannon->rotatablePart(), kBounceSeconds);
    m_onShotEffects->Play();
    if (m_smoke) {
        m_smoke->Play();
    }
}

void CannonAnimations::OnLateUpdate() {
    m_trajectory->SetEnabled(static_cast<bool>(m_cannon->capturedTarget()));
    if (m_trajectory->IsEnabled()) {
        DrawTrajectory();
    }
}

void CannonAnimations::DrawTrajectory() {
    const Vec2 gravity = ObjectTracker::GetAny<ConstraintSystem>()->gravity();
    // A copy, so the prediction runs on the target's own settings without moving the target.
    MaterialPoint flier = m_cannon->capturedTarget()->point();
    // The flight is computed from the origin, as its points are relative to the muzzle, where the
    // line is placed below.
    flier.PlaceAt({}, m_cannon->ShotVelocity());

    m_trajectory->points.assign(1, Vec3{});
    float remaining = m_trajectoryPredictionDistance;
    for (int step = 0; step < kMaxPredictedSteps && remaining > 0.0f; ++step) {
        flier.Integrate(gravity, PHYSICS_STEP_DELTA);
        m_trajectory->points.emplace_back(flier.position, 0.0f);
        // Without gravity, a shot of 0.5 a step uses up the default distance of 2 in four steps,
        // giving five points with the origin.
        remaining -= Length(flier.velocity());
    }
    SceneObject& line = m_trajectory->Object();
    LevelSpace::SetPosition(line, m_cannon->captureMagnetPositionLogical());
    // Cancels the parent's turn, since the points were computed with gravity in level directions.
    line.SetLocalAngle(-AngleOf(LevelSpace::RightOf(*line.Parent())));
}

}  // namespace Tandwick
