/*
 * Plans the audio jobs: one for each source file found, with a closure that does the work when the
 * job is run. Sounds go from recipes through Synthesize to WAV files, music from a score through
 * Perform to an Ogg loop.
 */
#include "Audio/AudioBaker.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Audio/Orchestra.h"
#include "Audio/Synthesizer.h"
#include "Files.h"

namespace Tandwick {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Nested calls build up a path: a bad sound is reported as file, then sound name, then reason.
template <typename Work>
void Blaming(const std::string& culprit, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", culprit, error.what()));
    }
}

void BakeSounds(const fs::path& source, const fs::path& output) {
    for (const auto& [name, recipe] : ParseSoundRecipes(ReadFile(source))) {
        Blaming(name, [&] { Synthesize(recipe).Save(output / (name + ".wav")); });
    }
}

// The file name is fixed, so two scores baked into one folder would overwrite each other.
void BakeMusic(const fs::path& source, const fs::path& output) {
    Perform(ParseScore(ReadFile(source)), kSoundFont).Save(output / "loop.ogg");
}

// A file ui/click.json below the folder gives a job named "ui/click". The closure copies `source`
// and `bake`, since it outlives the loop.
std::vector<Job> JobForEachFile(const fs::path& folder, std::string_view extension, decltype(&BakeSounds) bake) {
    std::vector<Job> jobs;
    for (const fs::path& source : FindFiles(folder, extension)) {
        jobs.push_back(
            {.name = source.lexically_relative(folder).replace_extension().string(),
             .inputs = {source},
             .bake = [=](const fs::path& output) { Blaming(source.string(), [&] { bake(source, output); }); }});
    }
    return jobs;
}

}  // namespace

std::vector<Job> PlanSounds(const fs::path& data) {
    return JobForEachFile(data / "sound", ".json", BakeSounds);
}

std::vector<Job> PlanMusic(const fs::path& data) {
    return JobForEachFile(data / "music", ".score", BakeMusic);
}

}  // namespace Tandwick
