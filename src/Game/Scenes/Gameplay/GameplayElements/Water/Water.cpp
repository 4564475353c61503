/*
 * Moves the water level and applies it to the floating bodies. Each simulation step first shifts
 * the water's point towards its final level, if it is moving and the delay is over, and then
 * carries every body against the new level: depth, lift and drag, animation state, and perhaps a
 * splash. The loops follow the movement and are started and stopped only in SetSoundState. Without
 * a live point a step does nothing, not even counting down the delay.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/FloatingObject.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterBubbleParticle.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterLightRay.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterWave.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(Water);
REGISTER_STEP(Water);
REGISTER_PAUSE(Water);

/// Bodies that start under water have not just fallen in.
constexpr float kNoSplashSeconds = 0.1f;
/// In units a step.
constexpr float kSlowestSplash = 0.2f;
constexpr float kSplashSeconds = 2.0f;

template <class T>
void SetAllEnabled(const SceneObject& root, bool enabled) {
    for (const Ref<T>& component : root.GetAllInChildren<T>(true)) {
        component->SetEnabled(enabled);
    }
}

}  // namespace

void Water::OnCreate() {
    ObjectTracker::Track(*this);
    if (!m_pointAttached) {
        m_pointAttached = Object().Get<MaterialPointAttached>();
    }
    m_movingDelay = m_delayBeforeMoving;
    // The sign is dropped because Move takes the direction from where the final level lies.
    m_waterSpeed = std::abs(m_waterSpeed);
    Keep(EventBus::Subscribe(*this, &Water::OnZoomChanged));
}

void Water::SetMoving(float speed) {
    m_isMoving = true;
    m_waterSpeed = std::abs(speed);
}

void Water::SetTargetWaterLevel(float level) {
    // Repeating the same target neither sets the water moving nor adds a note to the journal.
    if (m_finalWaterLevel && Approximately(*m_finalWaterLevel, level)) {
        return;
    }
    m_isMoving = true;
    m_finalWaterLevel = level;
    SimulationController::Note(PlayJournal::WaterLevelChanged{level});
}

float Water::GetTargetWaterLevel() const {
    return m_finalWaterLevel.value_or(point().position.y);
}

float Water::FinalWaterLevel() const {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    return FinalWaterLevel(level ? level->size.y : 0.0f);
}

void Water::SetPaused(bool paused) {
    // Bubbles hang from the level's effects container, so they are reached through the tracker.
    // Only visuals are paused here; SimulationStep does not depend on it.
    for (WaterBubbleParticle& bubble : ObjectTracker::Get<WaterBubbleParticle>()) {
        bubble.paused = paused;
    }
    SetAllEnabled<WaterWave>(Object(), !paused);
    SetAllEnabled<WaterBubbleParticleSpawner>(Object(), !paused);
    SetAllEnabled<WaterLightRaySpawner>(Object(), !paused);
}

void Water::SimulationStep(float delta) {
    if (!m_pointAttached || !point().Valid()) {
        return;
    }
    // Runs down whether or not the water is moving, so water that is set moving late starts at
    // once. Carry also uses it as a clock.
    m_movingDelay -= delta;
    if (!m_isMoving) {
        SetSoundState(SoundStates::Idle);
    } else if (m_movingDelay <= 0.0f) {
        Move(delta);
    }
    for (FloatingObject& body : ObjectTracker::Get<FloatingObject>()) {
        Carry(body, delta);
    }
}

void Water::Move(float delta) {
    const float finalLevel = FinalWaterLevel();
    const float remaining = finalLevel - point().position.y;
    const float step = Sign(remaining) * m_waterSpeed * delta;
    // The last step is cut short: from 2.0 towards 2.05 with a step of 0.1, the level becomes
    // 2.05. Once there, remaining is 0 and the strict comparison holds it in place.
    const float level = std::abs(step) < std::abs(remaining) ? point().position.y + step : finalLevel;
    // Has to come before the next line, since it compares the new level with the old position that
    // is about to be overwritten.
    UpdateSound(step, !Approximately(level, point().oldPosition.y));
    point().oldPosition = point().position;
    point().position.y = level;
}

void Water::UpdateSound(float step, bool hasMoved) {
    const SoundStates heading = step < 0.0f ? SoundStates::Drain : SoundStates::Fill;
    // A reversal passes through a step of silence, which ends the other loop.
    const bool isReversing = m_soundState != SoundStates::Idle && m_soundState != heading;
    SetSoundState(hasMoved && !isReversing ? heading : SoundStates::Idle);
}

void Water::SetSoundState(SoundStates state) {
    // A repeated state returns here, so calling this in every step does not restart a loop.
    if (std::exchange(m_soundState, state) == state) {
        return;
    }
    if (state == SoundStates::Idle) {
        // Both are stopped, as the former state has already been overwritten. Going straight from
        // Fill to Drain would stop neither, so callers have to pass through Idle.
        m_waterFillLoopEffect->Stop();
        m_waterDrainLoopEffect->Stop();
    } else {
        (state == SoundStates::Fill ? m_waterFillLoopEffect : m_waterDrainLoopEffect)->Play();
    }
}

void Water::OnZoomChanged(const OnUpdateCameraZoomState& zoom) {
    // A second zoomed-out event finds the sound idle and is ignored, so it cannot overwrite the
    // state set aside by the first.
    if (zoom.isZoomedOut && m_soundState != SoundStates::Idle) {
        m_onPausedState = m_soundState;
        SetSoundState(SoundStates::Idle);
    } else if (!zoom.isZoomedOut && m_soundState == SoundStates::Idle) {
        SetSoundState(std::exchange(m_onPausedState, SoundStates::Idle));
    }
}

void Water::Carry(FloatingObject& body, float delta) {
    // Read before CheckIfUnderWater replaces the depth, or a crossing of the surface could not be
    // noticed.
    const bool wasUnderWater = body.underWater();
    body.CheckIfUnderWater(point().position.y);
    if (body.underWater()) {
        body.ApplyArchimedesForce(delta);
    }
    body.ProcessAnimationsState();
    // With a delay of 2, splashes are possible once the countdown is below 1.9. This still holds
    // after it has passed 0.
    if (body.underWater() != wasUnderWater && m_movingDelay < m_delayBeforeMoving - kNoSplashSeconds) {
        Splash(body);
    }
}

void Water::Splash(const FloatingObject& body) {
    // A body that loses its point also stops being under water, and so can get here without one.
    if (!body.HasLivePoint() || !m_splashParticlesTemplate) {
        return;
    }
    const float rise = body.point().velocity().y;
    // Counts only speed in the direction of the crossing: down when going in, up when coming out.
    // Entering at -0.25 makes a splash, while water rising over a still body gives 0 and makes
    // none.
    if ((body.underWater() ? -rise : rise) < kSlowestSplash) {
        return;
    }
    const Vec2 spot(body.point().position.x, point().position.y);
    const auto place = [spot](SceneObject& splash) { splash.SetLocalPosition(spot); };
    SceneObject& effects = ObjectTracker::GetAny<LevelInfo>()->effectsContainer();
    m_splashParticlesTemplate.Instantiate(effects, place).Destroy(kSplashSeconds);
}

}  // namespace Tandwick
