#include "Engine/Audio/AudioSource.h"
#include "Support/LevelTest.h"
#include "Support/RecordingAudioManager.h"

namespace Tandwick {
namespace {

/// With sounds off, the elements' loops are switched off with them, rather than kept running at no volume.
class SilencedLoopsTest : public LevelTest {
protected:
    RecordingAudioManager& m_audio = Services::Emplace<IAudioManager, RecordingAudioManager>();
};

TEST_F(SilencedLoopsTest, AnElementsLoopFollowsTheSoundOption) {
    const std::pair<std::string_view, std::string_view> levels[] = {
        {"May03", "Blade"}, {"Apr09", "MagicPath"}, {"Jun02", "RotatingRecord"}, {"Tutorial1", "Twine"}};
    for (const bool isSoundOn : {false, true}) {
        m_audio.SetSoundEnabled(isSoundOn);
        for (const auto& [level, element] : levels) {
            SCOPED_TRACE(std::string(level) + " " + std::string(element));
            Load(level);
            Step();
            EXPECT_EQ(Named<AudioSource>(element).IsEnabled(), isSoundOn);
        }
    }
}

}  // namespace
}  // namespace Tandwick
