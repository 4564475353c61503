#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class AudioSource;
class FeedbackPlayer;

/// Notices, frame by frame, when its object begins and ceases to move or turn.
class MotionWatcher : public Component {
protected:
    virtual void OnMotionStarted(float squaredDistance) = 0;
    virtual void OnMotionStopped() = 0;
    virtual void WhileMoving() {}

private:
    void OnStart() override { Remember(); }
    void OnLateUpdate() override;

    void Remember();

    Vec3 m_previousPosition{};
    Quat m_previousRotation{};
    bool m_isMoving = false;
};

/// Plays a source while its object moves or turns.
class SoundingMovingObject final : public MotionWatcher {
    void OnMotionStarted(float squaredDistance) override;
    void OnMotionStopped() override;

    Ref<AudioSource> m_audioSource;

    COMPONENT(SoundingMovingObject, Component, (m_audioSource))
};

/// The same with a feedback player. It logs what it does in every frame, to help in tuning a sound.
class SoundingMovingObjectFeedback final : public MotionWatcher {
    void OnMotionStarted(float squaredDistance) override;
    void OnMotionStopped() override;
    void WhileMoving() override;

    Ref<FeedbackPlayer> m_soundEffect;

    COMPONENT(SoundingMovingObjectFeedback, Component, (m_soundEffect))
};

}  // namespace Tandwick
