/*
 * Compares the wheel's rotation with that of the frame before, and plays a tick when it passes a
 * notch and a bump when it moves while at a limit. The angles are read from the shared config in
 * each frame, but the haptics are copied into the players at the start, so a change to them is
 * felt only after one of the update methods runs. Touches play their effects through signals of
 * the wheel's zones.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheelFeedbacks.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeWheelFeedbacksConfig.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheel.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordTouchZone.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(RopeWheelFeedbacks);

void ApplyEmphasis(FeedbackPlayer& player, const HapticEmphasis& emphasis) {
    const std::vector<Feedback::Haptic*> haptics = player.EffectsOf<Feedback::Haptic>();
    if (haptics.empty()) {
        Log::Error("[RopeWheelFeedbacks] No haptic feedback found");
        return;
    }
    // Only the player's first haptic is set; further ones keep their values.
    haptics.front()->amplitude = {emphasis.minAmplitude, emphasis.maxAmplitude};
    haptics.front()->frequency = {emphasis.minFrequency, emphasis.maxFrequency};
}

}  // namespace

void RopeWheelFeedbacks::OnCreate() {
    ObjectTracker::Track(*this);
}

void RopeWheelFeedbacks::OnStart() {
    for (const Ref<RotatingRecordTouchZone>& zone : m_wheel->touchZones()) {
        zone->onTouchStateChanged.Connect(*this, [this](const RotatingRecordTouchZone& changed) {
            (changed.isTouched() ? m_onTouchDownEffects : m_onTouchUpEffects)->Play();
        });
    }
    UpdateSettings();
}

void RopeWheelFeedbacks::OnUpdate() {
    const RopeWheelFeedbacksConfig& config = RopeWheelFeedbacksConfig::instance();
    const float rotation = m_wheel->LocalRotation();
    // The first frame has nothing to compare with, so it takes its own rotation and plays nothing.
    const float last = std::exchange(m_lastRotation, rotation).value_or(rotation);
    const auto [low, high] = std::minmax(last, rotation);
    // Equal values also end it here, so a wheel resting at its limit does not bump again and
    // again. A new rope's offset can make the rotation jump, and a big jump skips the bump as well
    // as the tick.
    if (low == high || high - low >= config.degreesDeltaToIgnore()) {
        return;
    }
    const float notch = config.rotationFeedbackDegreesThreshold();
    // The remainder falls when a notch is passed: with 35, going from 30 to 40 gives 30 and 5, a
    // tick, while 36 to 40 gives 1 and 5, none.
    if (std::fmod(low, notch) > std::fmod(high, notch)) {
        TriggerRopeWindingFeedback(rotation < last);
    }
    // Uses Rotation(), not the local one, because the limits include the rope's offset.
    if (m_wheel->Rotation() <= m_wheel->MinClamp() || m_wheel->Rotation() >= m_wheel->MaxClamp()) {
        TriggerClampedFeedback();
    }
}

void RopeWheelFeedbacks::TriggerRopeWindingFeedback(bool isClockwise) {
    (isClockwise ? m_rotationFeedbackPlayer : m_rotationCounterFeedbackPlayer)->Play();
}

void RopeWheelFeedbacks::TriggerClampedFeedback() {
    m_clampedFeedbackPlayer->Play();
}

void RopeWheelFeedbacks::UpdateSettings() {
    UpdateRotationHapticSettings();
    UpdateClampedHapticSettings();
}

void RopeWheelFeedbacks::UpdateRotationHapticSettings() {
    ApplyEmphasis(*m_rotationFeedbackPlayer, RopeWheelFeedbacksConfig::instance().rotationHaptic);
}

void RopeWheelFeedbacks::UpdateClampedHapticSettings() {
    ApplyEmphasis(*m_clampedFeedbackPlayer, RopeWheelFeedbacksConfig::instance().clampHaptic);
}

}  // namespace Tandwick
