/*
 * Applies the player's volume options to the audio mixer and plays short sounds from a cache of
 * sources. The options hold the volumes, and each setter writes both the option and the mixer,
 * while saving is a separate step. Volumes are applied again at start, when the player's state
 * changes and when the audio output is reconfigured. Sounds get one source per name, and idle
 * sources are destroyed once the cache has outgrown its limit.
 */
#include "Game/Audio/EngineAudioManager.h"

#include "Game/Audio/GameAudio.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

// A volume at or below this counts as switched off.
constexpr float kFaintestVolume = 0.001f;
constexpr float kShortestDelay = 0.001f;

}  // namespace

REGISTER_COMPONENT(EngineAudioManager);

float EngineAudioManager::NormalizedToMixerVolume(float volume) {
    // Loudness is heard roughly logarithmically, so the slider is too. Adding 0.1 keeps the
    // logarithm finite at 0, where the share is (-1 + 1) / 3 = 0. At 0.5 the share is about 0.9,
    // or roughly -8 dB, and at 1 it is about 1.
    const float share = (std::log10(100.0f * Clamp01(volume) + 0.1f) + 1.0f) / 3.0f;
    return Lerp(AudioMixer::kSilentDecibels, 0.0f, share);
}

void EngineAudioManager::OnCreate() {
    m_controller = &Services::Get<OrvaneController>();
    Keep(EventBus::Subscribe<OnPlayerStateChanged>([this] { ApplyAudioSettings(); }));
    GameAudio::OnAudioConfigurationChanged().Connect(*this, [this](bool) { ApplyAudioSettings(); });
}

void EngineAudioManager::ApplyAudioSettings() {
    // Passing the stored volume back through its setter leaves the option as it was and brings the
    // mixer into line with it.
    SetSoundVolume(soundVolume());
    SetMusicVolume(musicVolume());
    SetAmbientVolume(ambientVolume());
}

bool EngineAudioManager::soundEnabled() const {
    return soundVolume() > kFaintestVolume;
}

void EngineAudioManager::SetSoundEnabled(bool enabled) {
    // The volume in use before is overwritten, so switching off and on again ends at full volume.
    SetSoundVolume(enabled ? 1.0f : 0.0f);
    SaveSettings();
}

float EngineAudioManager::soundVolume() const {
    return m_controller->GetOptions().soundVolume();
}

void EngineAudioManager::SetSoundVolume(float volume) {
    m_controller->GetOptions().SetSoundVolume(volume);
    AudioMixer::SetDecibels("SoundVolume", NormalizedToMixerVolume(volume));
}

bool EngineAudioManager::musicEnabled() const {
    return musicVolume() > kFaintestVolume;
}

void EngineAudioManager::SetMusicEnabled(bool enabled) {
    SetMusicVolume(enabled ? 1.0f : 0.0f);
    SaveSettings();
}

float EngineAudioManager::musicVolume() const {
    return m_controller->GetOptions().musicVolume();
}

void EngineAudioManager::SetMusicVolume(float volume) {
    m_controller->GetOptions().SetMusicVolume(volume);
    AudioMixer::SetDecibels("MusicVolume", NormalizedToMixerVolume(volume));
}

bool EngineAudioManager::ambientEnabled() const {
    return ambientVolume() > kFaintestVolume;
}

void EngineAudioManager::SetAmbientEnabled(bool enabled) {
    SetAmbientVolume(enabled ? 1.0f : 0.0f);
    SaveSettings();
}

float EngineAudioManager::ambientVolume() const {
    return m_controller->GetOptions().ambientVolume();
}

void EngineAudioManager::SetAmbientVolume(float volume) {
    m_controller->GetOptions().SetAmbientVolume(volume);
    AudioMixer::SetDecibels("AmbientVolume", NormalizedToMixerVolume(volume));
}

void EngineAudioManager::SaveSettings() {
    m_controller->CommitOptions();
}

void EngineAudioManager::PlaySoundTemplate(const SoundTemplate& sound, float delay) {
    if (!sound) {
        return;
    }
    // Checked before the new sound is added, so with a limit of 20 trimming starts when 21 are
    // cached. Sources that are playing are kept, so the cache can stay above the limit.
    if (std::ssize(m_cachedSounds) > m_maxCachedSounds) {
        TrimIdleSounds();
    }
    // Indexing adds an empty reference for a new name, which the next lines fill. Later calls
    // reuse that source, which is why a repeated sound restarts instead of overlapping.
    Ref<AudioSource>& source = m_cachedSounds[sound.Name()];
    if (!source) {
        source = SceneObject::Create(sound.Name(), m_soundsContainer).Add<AudioSource>();
        source->SetClip(sound);
    }
    source->PlayDelayed(delay > kShortestDelay ? delay : 0.0f);
}

void EngineAudioManager::TrimIdleSounds() {
    const std::size_t before = m_cachedSounds.size();
    for (const auto& [name, source] : m_cachedSounds) {
        if (!source->IsPlaying()) {
            source->Object().Destroy();
        }
    }
    // Entries are erased in a second pass, since erasing inside the loop above would invalidate
    // its iterator. It relies on the references to destroyed sources testing as empty.
    std::erase_if(m_cachedSounds, [](const auto& entry) { return !entry.second; });
    Log::Info("Cleaning cached sounds: {} -> {}", before, m_cachedSounds.size());
}

}  // namespace Tandwick
