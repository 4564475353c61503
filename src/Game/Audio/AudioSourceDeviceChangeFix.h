#pragma once

#include <optional>

#include "Engine/Audio/AudioSource.h"

namespace Tandwick {

/// Takes a clip up again where it was, if a change of the audio device stopped it. A desktop loses its output as
/// readily as a phone (a headset unplugged, a dock left), so this works on every platform.
class AudioSourceDeviceChangeFix final : public Component {
public:
    Ref<AudioSource> attachedAudioSource;

private:
    struct AudioSourceSnapshot {
        Asset<AudioClip> clip;
        /// From 0 to 1.
        float progress;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Restore();

    std::optional<AudioSourceSnapshot> m_snapshot;

    COMPONENT(AudioSourceDeviceChangeFix, Component, (attachedAudioSource))
};

}  // namespace Tandwick
