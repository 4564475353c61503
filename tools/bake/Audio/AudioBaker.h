#pragma once

#include "Job.h"

namespace Tandwick {

/// A job for each recipe file of data/sound, which writes <Name>.wav for each sound in it.
std::vector<Job> PlanSounds(const std::filesystem::path& data);

/// A job for each score of data/music, which writes loop.ogg.
std::vector<Job> PlanMusic(const std::filesystem::path& data);

}  // namespace Tandwick
