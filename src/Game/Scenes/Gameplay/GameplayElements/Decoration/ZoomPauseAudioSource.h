#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class AudioSource;

/// Holds a sound while the level's camera is zoomed out.
class ZoomPauseAudioSource final : public Component {
    void OnEnable() override;

    /// The one on its own object when empty.
    Ref<AudioSource> m_audioSource;

    COMPONENT(ZoomPauseAudioSource, Component, (m_audioSource))
};

}  // namespace Tandwick
