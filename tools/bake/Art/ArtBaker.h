#pragma once

#include "Job.h"

namespace Tandwick {

/// A job for each folder of data/art. It writes texture pages (premultiplied RGBA, bottom row first, every mipmap
/// level in turn, compressed with Zstandard) and sprites.json, which lists the pages and the sprites on each.
std::vector<Job> PlanArt(const std::filesystem::path& data);

}  // namespace Tandwick
