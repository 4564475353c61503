/*
 * Plays chimes through a pool of audio sources that grows on demand. PlaySound drops calls made
 * within kSilentSeconds of OnCreate, then has FreeSource find an idle source and PitchFor choose
 * its pitch.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Star/LightStarSoundPlayer.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Game/Levels/LevelInfo.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(LightStarSoundPlayer);

constexpr double kSilentSeconds = 1.0;

}  // namespace

void LightStarSoundPlayer::OnCreate() {
    m_createdAt = Time::Now();
}

void LightStarSoundPlayer::PlaySound(Vec3 position, float speedMagnitude) {
    if (Time::Now() - m_createdAt < kSilentSeconds) {
        return;
    }
    AudioSource& source = FreeSource();
    source.Object().SetPosition(position);
    source.SetPitch(PitchFor(speedMagnitude));
    source.Play();
}

AudioSource& LightStarSoundPlayer::FreeSource() {
    // The pool grows only when every source is still playing, so chimes overlap without cutting
    // one another off.
    for (const Ref<AudioSource>& source : m_audioSources) {
        if (!source->IsPlaying()) {
            return *source;
        }
    }
    SceneObject& effects = ObjectTracker::GetAny<LevelInfo>()->effectsContainer();
    return *m_audioSources.emplace_back(m_audioSourceTemplate.Instantiate(effects));
}

float LightStarSoundPlayer::PitchFor(float speed) const {
    if (m_randomizePitch) {
        return 1.0f + Random::Range(-m_randomOffset, m_randomOffset, RandomStream::Cosmetic);
    }
    // With pitches 1 to 2 over speeds 2 to 6, a speed of 4 gives 0.5 and so a pitch of 1.5.
    return Lerp(m_minPitch, m_maxPitch, InverseLerp(m_minPitchSpeed, m_maxPitchSpeed, speed));
}

}  // namespace Tandwick
