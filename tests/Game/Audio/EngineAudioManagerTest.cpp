/*
 * Runs the audio manager together with its music and ambient controllers and checks the result in
 * three places: the gains of the mixer, the peaks of the sound that comes out, and the
 * AudioSources below the holder. Each test starts with the services registered and one frame run.
 * Seasons are chosen through the month context, whose active visuals decide which clips play.
 */
#include "Game/Audio/EngineAudioManager.h"

#include "Game/Audio/AmbientController.h"
#include "Game/Audio/MusicController.h"
#include "Game/Levels/MonthlyContext/MonthlyContextDefault.h"
#include "Support/ListeningTest.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class EngineAudioManagerTest : public ListeningTest<PlayerTest> {
protected:
    EngineAudioManagerTest() { StartAudio(); }

    // Kept apart from the constructor because a relaunch needs it a second time, to register the
    // services again and point m_holder at the new object.
    void StartAudio() {
        Services::AddPersistent<IMonthlyContext, MonthlyContextDefault>();
        m_holder =
            Services::InstantiatePersistent<IAudioManager, MusicController, AmbientController>("AudioManagerHolder");
        RunFrame();
    }

    static IAudioManager& Audio() { return Services::Get<IAudioManager>(); }
    AudioSource& Source(std::string_view name) { return *m_holder->FindInChildren(name)->Get<AudioSource>(); }

    static void ShowMonth(int month) {
        Services::Get<IMonthlyContext>().SetActiveVisuals(Registry().GetLevelPackDescription({2025, month, 15}), true);
    }

    Ref<SceneObject> m_holder;
};

TEST_F(EngineAudioManagerTest, VolumesMapToDecibels) {
    // The points fit a logarithmic curve of 80/3 dB per decade over the volume plus 0.001: 0.5
    // gives 26.67 * log10(0.501), about -8.0. The small addition keeps zero volume finite, at -80.
    for (const auto& [volume, decibels] :
         {std::pair{0.0f, -80.0f}, {0.001f, -72.0f}, {0.1f, -26.6f}, {0.5f, -8.0f}, {1.0f, 0.0f}}) {
        EXPECT_NEAR(EngineAudioManager::NormalizedToMixerVolume(volume), decibels, 0.05f) << volume;
    }
}

TEST_F(EngineAudioManagerTest, EachChannelIsHeardUntilItIsSwitchedOff) {
    ShowMonth(1);
    Spawn(R"({"PlayMusic": {}, "PlayAmbient": {}})");
    // With ambient off, the peak measured next can come from the music alone.
    Audio().SetAmbientEnabled(false);
    Hear(1.0f);
    EXPECT_GT(PeakOver(1.0f), 0.02f);

    Audio().SetMusicEnabled(false);
    // The first tenth of a second after the switch is left out of the measurement, since the peak
    // that follows must be exactly zero.
    Hear(0.1f);
    EXPECT_EQ(PeakOver(0.5f), 0.0f);
    PlaySoundTemplate(SoundTemplate("Ui/Click"));
    EXPECT_GT(PeakOver(0.5f), 0.05f);
    Audio().SetSoundEnabled(false);
    PlaySoundTemplate(SoundTemplate("Ui/Click"));
    EXPECT_EQ(PeakOver(0.5f), 0.0f);

    Audio().SetAmbientEnabled(true);
    EXPECT_GT(PeakOver(0.5f), 0.005f);
}

TEST_F(EngineAudioManagerTest, SavedVolumesReachTheMixerAtTheNextLaunch) {
    Audio().SetMusicVolume(0.5f);
    Audio().SetSoundEnabled(false);
    Relaunch();
    StartAudio();
    EXPECT_NEAR(AudioMixer::Decibels(AudioGroup::Music), -8.0f, 0.05f);
    EXPECT_EQ(AudioMixer::Gain(AudioGroup::Sound), 0.0f);

    // The option is written past the manager, so it is the posted event that makes the mixer take
    // it over. The gain goes from 0, for the sound switched off before the relaunch, to 1.
    Controller().GetOptions().SetSoundVolume(1.0f);
    EventBus::Post(OnPlayerStateChanged{});
    EXPECT_EQ(AudioMixer::Gain(AudioGroup::Sound), 1.0f);
}

TEST_F(EngineAudioManagerTest, MusicChangesWithTheSeasonButNotWithTheMonth) {
    Spawn(R"({"PlayMusic": {}})");
    RunSeconds(0.5f);
    ShowMonth(1);
    RunSeconds(2.0f);
    // January and February share a season, so the track must run on: a restart would put the
    // playback time near zero instead of at about 2 s.
    ShowMonth(2);
    RunFrame();
    EXPECT_GT(Source("MenuMusic").PlaybackTime(), 1.9f);

    ShowMonth(4);
    RunFrame();
    EXPECT_EQ(Source("MenuMusic").Clip().Name(), "Music/SpringMenu");
    EXPECT_TRUE(Source("MenuMusic").IsPlaying());
    EXPECT_LT(Source("MenuMusic").PlaybackTime(), 0.1f);
    EXPECT_FALSE(Source("GameMusic").IsPlaying());
}

TEST_F(EngineAudioManagerTest, ASoundHasOneSourceAndIdleOnesAreLetGo) {
    const SoundTemplate fanfare("Reward/Fanfare");
    Audio().PlaySoundTemplate(fanfare);
    RunSeconds(1.0f);
    Audio().PlaySoundTemplate(fanfare);
    // The second play rewinds the one source of this sound, which had already run for a second,
    // instead of adding another beside it.
    EXPECT_EQ(Source(fanfare.Name()).PlaybackTime(), 0.0f);

    // Each UI sound is stopped at once and so is idle, while the fanfare plays on. After twenty of
    // them the cache holds 21 sources and nothing has been cleaned yet. The next play first drops
    // the idle twenty, "21 -> 1", and then adds its own source, which leaves two children.
    for (const std::string& file : Resources::List("sound/Ui", ".wav") | std::views::take(21)) {
        EXPECT_FALSE(Logged("Cleaning"));
        Audio().PlaySoundTemplate(SoundTemplate("Ui/" + file));
        Source("Ui/" + file).Stop();
    }
    EXPECT_TRUE(Logged("Cleaning cached sounds: 21 -> 1"));
    EXPECT_EQ(m_holder->Find("Sounds")->Children().size(), 2u);
    EXPECT_TRUE(Source(fanfare.Name()).IsPlaying());
}

}  // namespace
}  // namespace Tandwick
