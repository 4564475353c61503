#pragma once

#include "Engine/Audio/AudioSource.h"

namespace Tandwick {

/// Each time it is enabled, switches a source on or off as the player has sounds on or off.
class SoundControlledByAudioManager final : public Component {
private:
    void OnEnable() override;

    /// When empty, the one on the same object.
    Ref<AudioSource> m_sound;

    COMPONENT(SoundControlledByAudioManager, Component, (m_sound))
};

}  // namespace Tandwick
