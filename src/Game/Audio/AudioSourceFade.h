#pragma once

#include "Engine/Audio/AudioSource.h"

namespace Tandwick {

/// Starts and stops a looping source softly. A fade that is reversed goes back from the level it had reached.
class AudioSourceFade final : public Component {
public:
    void Play();
    void Stop();

private:
    void OnCreate() override;
    Task<> FadeIn();
    Task<> FadeOut();
    Task<> FadeTo(float level, float secondsForWholeRange);
    void SetLevel(float level);

    Ref<AudioSource> m_audioSource;
    float m_fadeInDuration = 0.5f;
    float m_fadeOutTime = 0.5f;

    /// The source's own volume, which a level of 1 stands for.
    float m_baseVolume = 1.0f;
    float m_volume = 0.0f;
    TaskHandle m_fade;

    COMPONENT(AudioSourceFade, Component, (m_audioSource, m_fadeInDuration, m_fadeOutTime), (Play, Stop))
};

}  // namespace Tandwick
