/*
 * Turns the gun's tip towards its target until a tap spawns a rope as long as the distance between
 * them, and may then wind that rope in. The simulation step drives both: it aims before the shot
 * and pulls after it, and the result of the pull switches the creak and the winding effects. When
 * a rope is cut and none holds the gun's object any more, the gun lets go of its rope and becomes
 * ready again or fades.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RopeGun/RopeGun.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/StretchSoundEffect.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(RopeGunTarget);
REGISTER_COMPONENT(RopeGun);
REGISTER_STEP(RopeGun);
REGISTER_PAUSE(RopeGun);

constexpr float kStrainedStretch = 1.2f;
/// The share of the extra strength that is gained while one link is wound in.
constexpr float kStrengthPerLink = 0.2f;

}  // namespace

void RopeGun::OnCreate() {
    m_point = Object().Get<MaterialPointAttached>();
    ObjectTracker::Track(*this);
}

void RopeGun::OnEnable() {
    // Enabled again after its shot, a gun takes no more taps, a manual puller's included.
    if (!m_activated) {
        InputManager::Listen(*this);
    }
    EventBus::Listen<OnRopeCut>(*this, &RopeGun::HandleRopeCut);
}

void RopeGun::SetPaused(bool paused) {
    if (paused) {
        // Resuming needs nothing, as the next step sets the sound from its own pull.
        SetPullingSoundEnabled(false);
    }
}

void RopeGun::SimulationStep(float delta) {
    SetPullingSoundEnabled(m_activated && Pull(delta));
    if (!m_activated) {
        Aim();
    }
}

void RopeGun::Aim() {
    // Looked for again in each step until a target is found; without one the tip stays as it is
    // and taps do not shoot.
    if (!m_target) {
        m_target = ObjectTracker::GetAny<RopeGunTarget>();
    }
    if (m_target) {
        const Vec2 direction = m_target->point().position - m_point->Point().position;
        // Measured from the parent's right because the result is a local angle. From the tip's own
        // right it would be only the turn that is left.
        m_tip->SetLocalAngle(SignedAngle(LevelSpace::RightOf(*m_tip->Parent()), direction));
    }
}

bool RopeGun::OnTouchDown(int, Vec2 position) {
    if (Distance(position, m_point->Point().position) > m_touchDistance) {
        return false;
    }
    // Has to come before the check below, which turns down a gun that has shot.
    if (m_activated && m_pulling && m_manuallyActivated) {
        m_pullingActivated = !m_pullingActivated;
        return true;
    }
    // A rope to a body that the solver no longer moves would hold nothing.
    if (m_activated || !m_target || !m_target->point().Valid()) {
        return false;
    }
    Shoot();
    return true;
}

// Needs a target, which OnTouchDown has checked.
void RopeGun::Shoot() {
    const float length = Distance(m_point->Point().position, m_target->point().position);
    m_rope = Rope::Spawn(m_ropeTemplate, Object(), m_target->Object(), length);
    if (const Ref<StretchSoundEffect> creak = m_rope->stretchSoundEffect()) {
        creak->SetVolume(m_ropeStretchSfxVolume);
    }
    SetActivated(true);
    m_ropeGunActivatedEffects->Play();
}

void RopeGun::SetActivated(bool activated) {
    m_activated = activated;
    // Cleared on both changes, so that a gun that shoots again waits the whole delay for its new
    // rope, or for a new tap.
    m_pullingTime = 0.0f;
    m_pullingActivated = false;
    m_activatedVisual->SetActive(activated);
    m_readyVisual->SetActive(!activated);
    m_tip->SetActive(!activated);
}

bool RopeGun::Pull(float delta) {
    if (!m_pulling || !m_rope) {
        return false;
    }
    m_pullingTime += delta;
    const bool isWinding = m_manuallyActivated ? m_pullingActivated : m_pullingTime > m_pullingDelay;
    // Comes before the winding check, so that a rope that is not strained loses extra mass while
    // the winding rests too.
    if (m_extraStrengthWhenPulling > 0) {
        AdjustStrength(isWinding, delta);
    }
    if (!isWinding || !m_rope->Pull(m_pullingSpeed * delta, m_pullingMinLength)) {
        return false;
    }
    if (m_wheel) {
        m_wheel->SetLocalAngle(m_wheel->LocalAngle() - m_rotationSpeedWhenPulling * delta);
    }
    return true;
}

void RopeGun::AdjustStrength(bool isWinding, float delta) {
    const auto strength = static_cast<float>(m_extraStrengthWhenPulling);
    // With link mass 1, link size 0.2, speed 1, extra strength 2 and a delta of 0.02 this is 0.04.
    // The ten steps that wind in one link then add 0.4, a fifth of the extra 2.
    const float step = m_rope->LinkMass() * (m_pullingSpeed * delta / m_rope->LinkSize() * strength) * kStrengthPerLink;
    if (m_rope->CurrentStretch() <= kStrainedStretch) {
        m_rope->ChangeLinksMass(-step, -1.0f);
    } else if (isWinding) {
        m_rope->ChangeLinksMass(step, m_rope->LinkMass() * (strength + 1.0f));
    }
}

void RopeGun::SetPullingSoundEnabled(bool enabled) {
    if (m_rope && m_rope->stretchSoundEffect()) {
        m_rope->stretchSoundEffect()->SetDragged(enabled);
    }
    // The effects start or stop only on a change, though this is called in every step.
    if (!m_pullingEffects || std::exchange(m_pullingSoundEnabled, enabled) == enabled) {
        return;
    }
    if (enabled) {
        m_pullingEffects->Play();
    } else {
        m_pullingEffects->Stop();
    }
}

void RopeGun::HandleRopeCut() {
    // The event does not say which rope was cut, so the gun asks whether one still holds its
    // object.
    if (m_activated && !m_unusable && !Rope::FindHolding(Object())) {
        MarkAsUnusable();
    }
}

void RopeGun::MarkAsUnusable() {
    // Must come before the rope is dropped, since the creak is reached through it.
    SetPullingSoundEnabled(false);
    m_rope = nullptr;
    if (m_canShotAgain) {
        SetActivated(false);
        return;
    }
    m_unusable = true;
    for (const Ref<SpriteRenderer>& part : Object().GetAllInChildren<SpriteRenderer>()) {
        Tweens::Fade(part, m_unusableAlpha, m_unusableAnimationDuration);
    }
}

}  // namespace Tandwick
