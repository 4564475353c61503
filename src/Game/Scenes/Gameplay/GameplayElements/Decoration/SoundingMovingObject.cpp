/*
 * Compares an object's place and rotation with those of the frame before and turns the difference
 * into start, stop and while-moving calls. Two components answer these calls by driving an audio
 * source or a feedback player.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Decoration/SoundingMovingObject.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Camera.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(SoundingMovingObject);
REGISTER_COMPONENT(SoundingMovingObjectFeedback);

// As a distance, 1e-5 units a frame.
constexpr float kLeastSquaredMove = 1e-10f;
/// Two rotations are the same when their dot product is above this.
constexpr float kSameRotation = 0.999999f;

}  // namespace

void MotionWatcher::OnLateUpdate() {
    // The place is the local one, so a parent that carries the object along does not count as a
    // move.
    const Vec3 move = Object().LocalPosition() - m_previousPosition;
    const float squaredDistance = glm::dot(move, move);
    // The dot product is the cosine of half the angle between the two, so a turn below about 0.16
    // degrees a frame counts as rest.
    const bool hasMoved =
        squaredDistance >= kLeastSquaredMove || glm::dot(Object().Rotation(), m_previousRotation) <= kSameRotation;
    // The exchange stores the new state and yields the old one, so a callback comes only on a
    // change.
    if (std::exchange(m_isMoving, hasMoved) != hasMoved) {
        if (hasMoved) {
            OnMotionStarted(squaredDistance);
        } else {
            OnMotionStopped();
        }
    }
    if (m_isMoving) {
        WhileMoving();
    }
    // Comes last, since the comparison above needs the old values.
    Remember();
}

void MotionWatcher::Remember() {
    m_previousPosition = Object().LocalPosition();
    m_previousRotation = Object().Rotation();
}

void SoundingMovingObject::OnMotionStarted(float) {
    m_audioSource->Play();
}

void SoundingMovingObject::OnMotionStopped() {
    m_audioSource->Stop();
}

void SoundingMovingObjectFeedback::OnMotionStarted(float squaredDistance) {
    m_soundEffect->Play();
    Log::Info("Play Sound {0} dist: {1} speed:{2} en: {3} playing: {4} isActive: {5}", Object().Name(), squaredDistance,
              squaredDistance / (Time::Delta() * Time::Delta()), m_soundEffect->IsEnabled(), m_soundEffect->IsPlaying(),
              m_soundEffect->IsActiveAndEnabled());
}

void SoundingMovingObjectFeedback::OnMotionStopped() {
    m_soundEffect->Stop();
    Log::Info("Stop Sound {0}", Object().Name());
}

void SoundingMovingObjectFeedback::WhileMoving() {
    if (const Ref<Camera> camera = Camera::Main()) {
        Log::Info("Status {0} {1}", Object().Name(), glm::distance(Object().Position(), camera->Object().Position()));
    }
}

}  // namespace Tandwick
