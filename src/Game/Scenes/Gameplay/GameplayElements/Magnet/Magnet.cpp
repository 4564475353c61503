/*
 * Turns taps and simulation steps into a magnet that swings towards its target and, while on,
 * drags it in. A tap within reach toggles the magnet. A step looks up the target, pulls it if the
 * magnet is on, and only then turns to face it, so the pull uses the facing left by the step
 * before. The on and snapped flags drive the effects and signals, while the target keeps its own
 * motion and gravity.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Magnet/Magnet.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(Magnet);
REGISTER_STEP(Magnet);
REGISTER_PAUSE(Magnet);

constexpr float kSquashSeconds = 0.5f;

}  // namespace

void Magnet::OnCreate() {
    m_materialPointAttached = Object().Get<MaterialPointAttached>();
    m_activeEffect->SetActive(false);
    ObjectTracker::Track(*this);
}

void Magnet::OnEnable() {
    InputManager::Listen(*this);
    EventBus::Listen<OnCandyEaten>(*this, [this] { m_loopEffects->Stop(); });
}

bool Magnet::OnTouchDown(int, Vec2 position) {
    if (Distance(Center(), position) > m_touchDistance) {
        return false;
    }
    if (m_isActive) {
        Deactivate(true);
    } else {
        // Activate does not switch off the other magnets, so this call is what keeps one on at a
        // time.
        DeactivateAll();
        Activate();
    }
    return true;
}

void Magnet::Activate() {
    if (m_isActive) {
        return;
    }
    GameTweenHelpers::SimpleBounceOut(m_bounceTarget, kSquashSeconds);
    m_loopEffects->Play();
    m_activateEffects->Play();
    m_isActive = true;
    m_activeEffect->SetActive(true);
    onActivated.Emit();
}

void Magnet::Deactivate(bool isSelfDeactivation) {
    if (!m_isActive) {
        return;
    }
    if (isSelfDeactivation) {
        GameTweenHelpers::SimpleBounceIn(m_bounceTarget, kSquashSeconds);
    }
    m_deactivateEffects->Play();
    m_loopEffects->Stop();
    m_isActive = false;
    m_activeEffect->SetActive(false);
    onDeactivated.Emit();
    m_isSnapped = false;
}

void Magnet::DeactivateAll() {
    for (Magnet& magnet : ObjectTracker::Get<Magnet>()) {
        magnet.Deactivate(false);
    }
}

float Magnet::velocity() const {
    if (!m_target || !m_target->IsInBubble()) {
        return m_magneticVelocity;
    }
    // A target at exactly the magnet's height counts as below.
    return m_target->position().y > Center().y ? m_velocityBubbleAbove : m_velocityBubbleBelow;
}

void Magnet::SimulationStep(float delta) {
    if (!m_target) {
        m_target = ObjectTracker::GetAny<MagnetTarget>();
    }
    if (!m_target || !m_target->valid()) {
        Deactivate(false);
        return;
    }
    if (m_isActive) {
        PullTarget(delta);
    }
    FaceTarget();
}

void Magnet::PullTarget(float delta) {
    // The offset turns with the magnet: (1, 0) becomes (0, 1) when it faces straight up.
    const Vec2 snapPoint = Center() + Rotated(m_snapPointOffset, m_rotation);
    const bool isSnapped = m_target->Pull(snapPoint, m_snapRange, velocity(), delta);
    if (isSnapped && !m_isSnapped) {
        m_touchEffects->Play();
    }
    m_isSnapped = isSnapped;
    // Comes after Pull, because the pull shifts the position and so adds to the speed that is
    // capped here.
    m_target->DecreaseInertia(velocity());
}

void Magnet::FaceTarget() {
    const Vec2 toTarget = m_target->position() - Center();
    // Near the centre the last facing stays, so AngleOf never gets a zero vector.
    if (SqrLength(toTarget) > m_snapRange * m_snapRange) {
        m_rotation = AngleOf(toTarget);
        // Takes off the magnet's own angle: with the magnet turned by 30 and the target at 90, the
        // part gets 60.
        m_rotatingObject->SetLocalAngle(m_rotation - Object().LocalAngle());
    }
}

void Magnet::SetPaused(bool pause) {
    Log::Info("active: {0} {1}", m_isActive, Object().Name());
    if (!m_isActive) {
        return;
    }
    if (pause) {
        Log::Info("Stop {0}", Object().Name());
        m_loopEffects->Stop();
    } else {
        Log::Info("Play {0}", Object().Name());
        m_loopEffects->Play();
    }
}

}  // namespace Tandwick
