#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class AudioSource;

/// The creak of a rope whose anchor is dragged or that is wound in: bursts whose volume and pitch follow the stretch.
class StretchSoundEffect final : public Component {
public:
    void SetStretch(float stretch) { m_currentStretch = stretch; }
    void SetDragged(bool dragged);

    float volume() const { return m_volumeFactor; }
    void SetVolume(float volume) { m_volumeFactor = Clamp01(volume); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Creak();
    Task<> FadeOut();

    Ref<AudioSource> m_strechingSound;
    Curve m_stretchVolumeCurve;
    Curve m_stretchPitchCurve;
    float m_volumeFactor = 1.0f;
    float m_fadeOutTime = 0.35f;

    bool m_dragged = false;
    float m_currentStretch = 1.0f;
    float m_previousStretch = 1.0f;
    float m_stretchVolume = 1.0f;
    float m_generalVolume = 1.0f;
    TaskHandle m_fadeOut;

    COMPONENT(StretchSoundEffect, Component,
              (m_strechingSound, m_stretchVolumeCurve, m_stretchPitchCurve, m_volumeFactor, m_fadeOutTime))
};

}  // namespace Tandwick
