/*
 * Checks audio sources by their clock and by the samples that reach the output. The first fixture
 * spawns sources from JSON fields and measures peaks of what is heard, while the silent one looks
 * only at playback time and state. Several tests listen for a short moment before they measure, so
 * that sound produced before a change does not count towards the result.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Application.h"
#include "Support/ListeningTest.h"

namespace Tandwick {
namespace {

class AudioSourceTest : public ListeningTest<> {
protected:
    // Doubled braces are literal in the format string, so the fields land inside the AudioSource
    // object. The scene owns the component, and the reference ends with its object.
    static AudioSource& Source(std::string_view fields) {
        return *Spawn(fmt::format(R"({{"AudioSource": {{{}}}}})", fields)).Get<AudioSource>();
    }
};

class SilentAudioSourceTest : public EngineTest {};

TEST_F(SilentAudioSourceTest, KeepsTimeWithoutADevice) {
    // The clip lasts a second.
    AudioSource& source = *Spawn(R"({"AudioSource": {"clip": "Play/HumLoop"}})").Get<AudioSource>();
    // Stopping game time shows that playback does not follow it. Sixty frames are one second: half
    // of it is delay and half is played.
    Time::SetScale(0.0f);
    source.PlayDelayed(0.5f);
    RunFrames(60);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.02f);

    source.Pause();
    RunFrames(60);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    // Playback resumes near 0.5 s. After 27 frames it is near 0.95 s, still inside the clip; 6
    // more bring it to 1.05 s, past the end.
    RunFrames(27);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(6);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPlaybackTime(0.25f);
    source.SetLoop(true);
    source.SetPitch(-2.0f);
    source.Play();
    // A quarter second at pitch -2 moves back by 0.5 s. From 0.25 s that is -0.25 s, which the
    // loop wraps to 0.75 s.
    RunFrames(15);
    EXPECT_NEAR(source.PlaybackTime(), 0.75f, 0.001f);

    // Assigning the clip that is already set leaves playback alone, while a different clip stops
    // it.
    source.SetClip(Asset<AudioClip>("Play/HumLoop"));
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(Asset<AudioClip>("Ui/Click"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, IsHeardThroughItsGroupAndSilentWhenThatIsMuted) {
    Source(R"("clip": "Play/HumLoop", "loop": true, "playOnEnable": true, "group": "Ambient")");
    // The source belongs to the Ambient group, so silencing the sound volume must not touch it.
    AudioMixer::SetDecibels("SoundVolume", AudioMixer::kSilentDecibels);
    const float full = PeakOver(1.0f);
    EXPECT_GT(full, 0.02f);

    AudioMixer::SetDecibels("AmbientVolume", -20.0f);
    Hear(0.1f);
    // A drop of 20 decibels divides the amplitude by ten. The tolerance is 5 percent of the
    // expected peak.
    EXPECT_NEAR(PeakOver(1.0f), full / 10.0f, full / 200.0f);

    AudioMixer::SetDecibels("AmbientVolume", AudioMixer::kSilentDecibels);
    Hear(0.1f);
    EXPECT_EQ(PeakOver(1.0f), 0.0f);
}

TEST_F(AudioSourceTest, LoopsWithoutAClickInEitherDirection) {
    AudioSource& source = Source(R"("clip": "Play/HumLoop", "loop": true, "playOnEnable": true)");
    for (const float pitch : {1.0f, -1.0f}) {
        source.SetPitch(pitch);
        Hear(0.1f);
        const std::vector<float> heard = Hear(3.0f);
        float largestStep = 0.0f;
        for (std::size_t i = 2; i < heard.size(); ++i) {
            // The samples of two channels alternate, so the previous one of the same channel is
            // two places back. A jump at the loop's seam would show as a step far larger than the
            // wave's own slope.
            largestStep = std::max(largestStep, std::abs(heard[i] - heard[i - 2]));
        }
        EXPECT_LT(largestStep, Peak(heard) / 10.0f) << "pitch " << pitch;
        EXPECT_GT(PeakOver(0.2f), 0.02f);
    }
}

TEST_F(AudioSourceTest, ANegativePitchPlaysAStrikeTailFirst) {
    AudioSource& source = Source(R"("clip": "Star/1", "pitch": -1, "playOnEnable": true)");
    const float half = source.Clip()->Length() / 2.0f;
    // This half must be heard first. Played backwards, it holds the faded tail, and the loud
    // strike only comes in the second half.
    const float first = PeakOver(half);
    EXPECT_GT(PeakOver(half), 4.0f * first);
}

TEST_F(AudioSourceTest, StopsFadesAndPausesReachTheDevice) {
    AudioSource& music = Source(R"("clip": "Music/WinterMenu", "playOnEnable": true, "fadeOutSeconds": 1)");
    Hear(2.0f);
    Application::SetPaused(true);
    // Sound that was already queued before the pause is drained here, and silence is expected only
    // after it.
    AudioOutput::Listen(0.1f);
    EXPECT_EQ(Peak(AudioOutput::Listen(0.5f)), 0.0f);
    Application::SetPaused(false);

    ASSERT_TRUE(AudioOutput::Reset());
    EXPECT_GT(PeakOver(0.5f), 0.02f);
    // Two seconds before the pause and half a second after it make 2.5; the paused time is not
    // counted.
    EXPECT_NEAR(music.PlaybackTime(), 2.5f, 0.05f);

    music.Object().Destroy();
    // The one-second fade starts at the destruction. The next two stretches reach 1.1 s, so the
    // last measurement lies wholly behind the fade.
    Hear(0.2f);
    EXPECT_GT(PeakOver(0.9f), 0.01f);
    EXPECT_EQ(PeakOver(0.5f), 0.0f);
}

TEST_F(AudioSourceTest, PlaysOnAfterAHitchDrainsTheDevice) {
    Source(R"("clip": "Play/HumLoop", "loop": true, "playOnEnable": true)");
    Hear(0.1f);
    // Listening directly takes five seconds out of the device at once, far more than it was fed.
    // The source has to fill it again.
    AudioOutput::Listen(5.0f);
    Hear(0.5f);
    EXPECT_GT(PeakOver(0.2f), 0.02f);
}

TEST_F(AudioSourceTest, AOneShotOutlivesItsSource) {
    AudioSource& source = Source("");
    source.PlayOneShot(Asset<AudioClip>("Reward/Fanfare"));
    // A one-shot does not count as the source's own playback, which is also why destroying the
    // source leaves it sounding.
    EXPECT_FALSE(source.IsPlaying());
    source.Object().Destroy();
    Hear(0.5f);
    EXPECT_GT(PeakOver(0.5f), 0.05f);
}

TEST_F(AudioSourceTest, AnUnknownClipIsNamedInTheError) {
    EXPECT_THAT([] { Resources::Load<AudioClip>("Ui/Kazoo"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Ui/Kazoo")));
}

}  // namespace
}  // namespace Tandwick
