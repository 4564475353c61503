#pragma once

#include <vector>

#include "Engine/Scene/Template.h"

namespace Tandwick {

class AudioSource;

/// Chimes when a night light reaches a star, at a pitch that follows the light's speed.
class LightStarSoundPlayer final : public Component {
public:
    /// Silent in the level's first second, when the stars find out whether they are lit.
    void PlaySound(Vec3 position, float speedMagnitude);

private:
    void OnCreate() override;

    AudioSource& FreeSource();
    float PitchFor(float speed) const;

    Template<AudioSource> m_audioSourceTemplate;
    float m_minPitch = 1.0f;
    float m_maxPitch = 1.0f;
    float m_minPitchSpeed = 0.0f;
    float m_maxPitchSpeed = 0.0f;
    bool m_randomizePitch = false;
    float m_randomOffset = 0.0f;

    double m_createdAt = 0.0;
    std::vector<Ref<AudioSource>> m_audioSources;

    COMPONENT(LightStarSoundPlayer, Component,
              (m_audioSourceTemplate, m_minPitch, m_maxPitch, m_minPitchSpeed, m_maxPitchSpeed, m_randomizePitch,
               m_randomOffset))
};

}  // namespace Tandwick
