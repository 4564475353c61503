/*
 * Records each frame what the attached source is playing and how far it has got, and uses the last
 * record to resume after the audio configuration changes.
 */
#include "Game/Audio/AudioSourceDeviceChangeFix.h"

#include "Game/Audio/GameAudio.h"

namespace Tandwick {

REGISTER_COMPONENT(AudioSourceDeviceChangeFix);

void AudioSourceDeviceChangeFix::OnCreate() {
    GameAudio::OnAudioConfigurationChanged().Connect(*this, [this](bool) { Restore(); });
}

void AudioSourceDeviceChangeFix::OnUpdate() {
    m_snapshot.reset();
    if (attachedAudioSource && attachedAudioSource->IsPlaying()) {
        const Asset<AudioClip>& clip = attachedAudioSource->Clip();
        // Stored as a share of the length: 15 seconds into a 60-second clip is 0.25.
        m_snapshot = {clip, attachedAudioSource->PlaybackTime() / clip->Length()};
    }
}

void AudioSourceDeviceChangeFix::Restore() {
    // Nothing is resumed if the source was not playing at the last update or has been given
    // another clip since.
    if (!m_snapshot || !attachedAudioSource || attachedAudioSource->Clip() != m_snapshot->clip) {
        return;
    }
    if (!attachedAudioSource->IsPlaying()) {
        attachedAudioSource->Play();
    }
    attachedAudioSource->SetPlaybackTime(m_snapshot->clip->Length() * m_snapshot->progress);
}

}  // namespace Tandwick
