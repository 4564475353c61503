/*
 * Exercises the small components that sit between scene objects and sound: a volume fade, a player
 * that picks among several sounds, a button click and a source that obeys the sound option. Sounds
 * played through the audio manager end up in the recording manager's list and are checked there.
 * The fade and the controlled source are read from their AudioSource directly.
 */
#include "Engine/Ui/Controls/Button.h"
#include "Game/Audio/AudioSourceFade.h"
#include "Game/Audio/MultipleAudioSource.h"
#include "Support/GameTest.h"
#include "Support/RecordingAudioManager.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

class SoundComponentsTest : public GameTest {
protected:
    RecordingAudioManager& m_audio = Services::Emplace<IAudioManager, RecordingAudioManager>();
};

TEST_F(SoundComponentsTest, AReversedFadeGoesBackFromWhereItIs) {
    SceneObject& object = Spawn(R"({"AudioSource": {"clip": "Play/HumLoop", "loop": true, "volume": 0.8},
                                    "AudioSourceFade": {"audioSource": ".", "fadeInDuration": 1, "fadeOutTime": 2}})");
    AudioSourceFade& fade = *object.Get<AudioSourceFade>();
    const AudioSource& source = *object.Get<AudioSource>();
    // The source's volume of 0.8 is the top of the fade. Half of the 1 s fade-in gives 0.4, and
    // half a second of the 2 s fade-out takes off 0.2. Rising again from 0.2 at 0.8 per second
    // needs 0.75 s, so after 0.8 s the volume is exactly at its top and not beyond.
    fade.Play();
    RunSeconds(0.5f);
    EXPECT_NEAR(source.Volume(), 0.4f, 0.02f);
    fade.Stop();
    RunSeconds(0.5f);
    EXPECT_NEAR(source.Volume(), 0.2f, 0.02f);
    fade.Play();
    RunSeconds(0.8f);
    EXPECT_EQ(source.Volume(), 0.8f);

    fade.Stop();
    // From full volume the fade-out takes 2 s. The source plays until then and is stopped at the
    // end, not just left silent.
    RunSeconds(1.9f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundComponentsTest, SeveralSoundsAreAllUsedBeforeOneRepeats) {
    auto& sounds =
        *Spawn(R"({"MultipleAudioSource": {"templates": ["Star/1", "Star/2", "Star/3"]}})").Get<MultipleAudioSource>();
    std::set<std::vector<std::string>> orders;
    for (int cycle = 0; cycle < 10; ++cycle) {
        sounds.Play();
        sounds.Play();
        sounds.Play();
        EXPECT_THAT(m_audio.played, testing::UnorderedElementsAre("Star/1", "Star/2", "Star/3"));
        // Emptying the list lets each cycle of three be judged alone. The set of orders then shows
        // that the sounds are not dealt in one fixed order.
        orders.insert(std::exchange(m_audio.played, {}));
    }
    EXPECT_GT(orders.size(), 1u);

    // Init replaces both the sounds and the way of choosing. In sequence the third play wraps
    // round to the first sound.
    sounds.Init({SoundTemplate("Star/4"), SoundTemplate("Star/5")}, MultipleAudioSource::SelectionMode::Sequence);
    sounds.Play();
    sounds.Play();
    sounds.Play();
    EXPECT_THAT(m_audio.played, ElementsAre("Star/4", "Star/5", "Star/4"));
}

TEST_F(SoundComponentsTest, AButtonClicks) {
    Spawn(R"({"Button": {}, "ButtonOnClickSound": {"sound": "Ui/Back"}})").Get<Button>()->onClick.Emit();
    EXPECT_THAT(m_audio.played, ElementsAre("Ui/Back"));
}

TEST_F(SoundComponentsTest, AControlledSourceFollowsTheOptionWhenEnabled) {
    m_audio.SetSoundEnabled(false);
    SceneObject& object = Spawn(R"({"AudioSource": {"clip": "Ui/Pop", "playOnEnable": true},
                                    "SoundControlledByAudioManager": {}})");
    EXPECT_FALSE(object.Get<AudioSource>()->IsPlaying());
    m_audio.SetSoundEnabled(true);
    // The new option is required to take effect when the object is next enabled, which is also
    // when playOnEnable starts the clip.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(object.Get<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace Tandwick
