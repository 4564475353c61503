#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Support/EngineTest.h"

namespace Tandwick {

/// Lets a test fixture hear the game through the loopback device.
template <class Fixture = EngineTest>
class ListeningTest : public Fixture {
protected:
    ListeningTest() { EXPECT_TRUE(AudioOutput::OpenLoopback()); }

    /// Runs frames and gives their sound, left and right by turns.
    std::vector<float> Hear(float seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < RoundToInt(seconds / Fixture::kFrameSeconds); ++frame) {
            this->RunFrame();
            std::ranges::copy(AudioOutput::Listen(Fixture::kFrameSeconds), std::back_inserter(heard));
        }
        return heard;
    }

    static float Peak(const std::vector<float>& samples) {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return std::max(-lowest, highest);
    }

    float PeakOver(float seconds) { return Peak(Hear(seconds)); }
};

}  // namespace Tandwick
