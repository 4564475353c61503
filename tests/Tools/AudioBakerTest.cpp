/*
 * Runs the built baker on small sound and score sources and checks the audio or the error that
 * comes out. Bake writes one source, starts the baker as a separate process and hands back its log
 * if it fails, so tests read an empty string as success. They then decode the files below Assets()
 * or look for an error text in the log. The first test bakes nothing: it checks the sounds and
 * music that the engine lists as resources.
 */
#include <sndfile.hh>

#include <fstream>

#include "Engine/Audio/AudioClip.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

namespace fs = std::filesystem;

/// The left channel of a baked file.
std::vector<float> ReadSamples(const fs::path& file) {
    SndfileHandle audio(file.string());
    std::vector<float> samples(audio.frames() * audio.channels());
    audio.readf(samples.data(), audio.frames());
    // Frames are interleaved, so in stereo the left sample of frame 3 is at index 6. Packing in
    // place works because the read index is never behind the write index.
    for (sf_count_t frame = 0; frame < audio.frames(); ++frame) {
        samples[frame] = samples[frame * audio.channels()];
    }
    samples.resize(audio.frames());
    return samples;
}

class AudioBakerTest : public EngineTest {
protected:
    /// Bakes one source file, and gives what the baker said if it failed.
    std::string Bake(const fs::path& source, std::string_view text) {
        const fs::path data = DataFolder() / "data";
        // Each call starts from an empty data folder, so a broken source from an earlier case
        // cannot fail a later one.
        fs::remove_all(data);
        fs::create_directories((data / source).parent_path());
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before the baker reads it.
        std::ofstream(data / source) << text;
        // On Linux this link leads to the running test executable; the baker must lie in the same
        // folder.
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("tandwick-bake");
        const fs::path log = DataFolder() / "log";
        const std::string command = fmt::format("TANDWICK_BAKE_CACHE= '{}' '{}' '{}' > '{}' 2>&1", baker.string(),
                                                data.string(), Assets().string(), log.string());
        if (std::system(command.c_str()) == 0) {
            return {};
        }
        std::ifstream said(log);
        return {std::istreambuf_iterator<char>(said), {}};
    }

    fs::path Assets() const { return DataFolder() / "assets"; }
};

TEST_F(AudioBakerTest, NothingClipsAndEveryLoopClosesSmoothly) {
    constexpr std::size_t kAroundTheSeam = 500;
    std::vector<std::string> files;
    for (const std::string& name : Resources::List("sound", ".wav")) {
        files.push_back(fmt::format("sound/{}.wav", name));
    }
    for (const std::string& name : Resources::List("music", ".ogg")) {
        files.push_back(fmt::format("music/{}.ogg", name));
    }
    // An empty listing would otherwise pass the loop below without checking a sample.
    ASSERT_FALSE(files.empty());

    for (const std::string& file : files) {
        const std::vector<float> samples = ReadSamples(Resources::Require(file));
        const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
        EXPECT_LT(std::max(-*lowest, *highest), 0.95f) << file;

        // A sound that plays once starts and ends at rest, so it passes for a loop too.
        float largestStep = 0.005f;
        // The jump from the last sample back to the first may be no larger than the largest step
        // between neighbours near either end, or 0.005 where those are quieter still.
        for (std::size_t i = 1; i < std::min(kAroundTheSeam, samples.size()); ++i) {
            largestStep = std::max({largestStep, std::abs(samples[i] - samples[i - 1]),
                                    std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << file;
    }
}

// A3 is 220 Hz, and 12 semitones up is 440 Hz, so one second holds 44100 samples and 440 cycles. A
// level of -20 dB is 10^(-20/20) = 0.1 of the amplitude.
TEST_F(AudioBakerTest, ARecipeGivesItsPitchLengthAndLevel) {
    ASSERT_EQ(Bake("sound/Test.json", R"({
        "A": {"loop": 1, "layers": [{"wave": "sine", "pitch": "A3"}]},
        "Octave": {"like": "A", "transpose": 12, "level": -20}})"),
              "");
    const std::vector<float> low = ReadSamples(Assets() / "sound/Test/A.wav");
    const std::vector<float> high = ReadSamples(Assets() / "sound/Test/Octave.wav");
    int cycles = 0;
    for (std::size_t i = 1; i < high.size(); ++i) {
        // A sine falls through zero once a cycle, so counting only the falls counts cycles.
        cycles += high[i - 1] > 0.0f && high[i] <= 0.0f;
    }
    EXPECT_EQ(high.size(), 44100u);
    EXPECT_EQ(cycles, 440);
    EXPECT_NEAR(std::ranges::max(high) / std::ranges::max(low), 0.1f, 0.015f);
}

// Section A has two bars and is played twice: 4 bars of 3 beats are 12 beats, which last 4 seconds
// at 180 a minute.
TEST_F(AudioBakerTest, AScoreLoopsAfterExactlyItsBars) {
    ASSERT_EQ(
        Bake("music/Test.score", "tempo 180\nbeats 3\ntrack a harp\nsection A\nchords | C | G7\na | 1 3 X\nplay A A"),
        "");
    EXPECT_FLOAT_EQ(AudioClip(Assets() / "music/Test/loop.ogg").Length(), 4.0f);
}

TEST_F(AudioBakerTest, AMistakeIsNamedWithItsPlace) {
    const std::string opening = "track a harp\nsection A\nchords | C | G\n";
    const std::vector<std::array<std::string, 3>> cases{
        {"sound/S.json", R"({"Pop": {"layers": [{"lenght": 1}]}})", "S.json: Pop: layers: lenght: unknown field"},
        {"sound/S.json", R"({"Pop": {"layers": [{"pitch": "H4", "length": 1}]}})", "\"H4\" is not a note"},
        {"sound/S.json", R"({"Pop": {"layers": [{"wave": "sine"}]}})", "only in a loop"},
        {"sound/S.json", R"({"Pop": {"layers": [{"length": 1, "gain": 0}]}})", "Pop: it is silent"},
        {"sound/S.json", R"({"Pop": {"like": "Bang"}})", "no sound \"Bang\""},
        {"sound/S.json", "{\n\n\"Pop\" {}}", "line 3"},
        {"music/M.score", opening + "a | C4 D4 E4\nplay A", "line 4: 3 steps do not fit"},
        {"music/M.score", opening + "a | C4 | H4\nplay A", "line 4: \"H4\" is not a note"},
        {"music/M.score", opening + "a | 1 | 3 | 5\nplay A", "do not fit 2 bars"},
        {"music/M.score", opening + "b | 1\nplay A", "unknown track \"b\""},
    };
    for (const auto& [source, text, error] : cases) {
        // A bake that succeeds gives an empty string, which contains none of these texts, so a
        // mistake that gets through fails its case.
        EXPECT_THAT(Bake(source, text), testing::HasSubstr(error));
    }
}

}  // namespace
}  // namespace Tandwick
