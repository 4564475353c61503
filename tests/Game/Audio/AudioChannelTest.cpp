/*
 * Drives a MusicController through a scene with one menu and one game source, and reads from those
 * sources which track is heard as PlayMusic objects come and go. The constructor spawns the holder
 * and registers its controller as a service before a test spawns its first request. The tests then
 * add, change and remove requests, let time run and compare what is playing.
 */
#include "Game/Audio/GameAudio.h"
#include "Game/Audio/MusicController.h"
#include "Game/Audio/PlayMusic.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

class AudioChannelTest : public GameTest {
protected:
    AudioChannelTest() {
        SceneObject& holder = Spawn(R"({
            "MusicController": {"tracks": [{"mode": "Menu", "player": "Menu"}, {"mode": "Game", "player": "Game"}]},
            "children": [{"name": "Menu", "template": "Audio/Track", "AudioSource": {"clip": "Music/WinterMenu"}},
                         {"name": "Game", "template": "Audio/Track", "AudioSource": {"clip": "Music/WinterGame"}}]})");
        Services::Set<MusicController>(holder.Get<MusicController>());
        m_menu = holder.Find("Menu")->Get<AudioSource>();
        m_game = holder.Find("Game")->Get<AudioSource>();
    }

    static SceneObject& Ask(std::string_view mode) {
        return Spawn(fmt::format(R"({{"PlayMusic": {{"mode": "{}"}}}})", mode));
    }

    // Lets a quarter of a second pass so that a change of track can settle. Both sources playing
    // would read "MenuGame", and silence reads as an empty string.
    std::string PlayingSoon() {
        RunSeconds(0.25f);
        return std::string(m_menu->IsPlaying() ? "Menu" : "") + (m_game->IsPlaying() ? "Game" : "");
    }

    Ref<AudioSource> m_menu;
    Ref<AudioSource> m_game;
};

TEST_F(AudioChannelTest, TheLowestModeAskedForPlays) {
    SceneObject& menu = Ask("Menu");
    EXPECT_EQ(PlayingSoon(), "Menu");
    SceneObject& game = Ask("Game");
    SceneObject& secondGame = Ask("Game");
    game.Destroy();
    EXPECT_EQ(PlayingSoon(), "Game");

    // The object now carries a Menu and a Pause request. Pause wins over the Game request that is
    // still alive, and destroying the object withdraws both, so Game is heard again.
    menu.Add<PlayMusic>().SetMusicMode(PlayMusic::Mode::Pause);
    EXPECT_EQ(PlayingSoon(), "");
    menu.Destroy();
    EXPECT_EQ(PlayingSoon(), "Game");
    secondGame.SetActive(false);
    EXPECT_EQ(PlayingSoon(), "");
}

TEST_F(AudioChannelTest, ATrackPlaysOnFromOneScreenToTheNext) {
    SceneObject& first = Ask("Menu");
    RunSeconds(2.0f);
    first.Destroy();
    SceneObject& passing = Ask("Game");
    // The Game request lives for only 0.15 s. If it made the menu track start over, the playback
    // time below would be near 0.25 s instead of above 2.
    RunSeconds(0.15f);
    passing.Destroy();
    Ask("Menu");
    EXPECT_EQ(PlayingSoon(), "Menu");
    EXPECT_GT(m_menu->PlaybackTime(), 2.0f);
}

TEST_F(AudioChannelTest, ATrackThatADeviceChangeStoppedIsTakenUpAgain) {
    Ask("Menu");
    RunSeconds(3.2f);
    m_menu->Stop();
    GameAudio::Reload();
    EXPECT_TRUE(m_menu->IsPlaying());
    // The source was stopped at about 3.2 s but resumes near 3.0, so the position taken up is one
    // noted a little earlier, not the moment of the stop.
    EXPECT_NEAR(m_menu->PlaybackTime(), 3.0f, 0.05f);
    EXPECT_FALSE(m_game->IsPlaying());
}

}  // namespace
}  // namespace Tandwick
