#pragma once

#include <filesystem>
#include <span>

#include "Job.h"

namespace Tandwick {

/// Where a bake reads and writes.
struct BakeFolders {
    std::filesystem::path data;
    std::filesystem::path assets;
    /// Keeps results by the hash of their inputs, to be shared between builds. May be empty.
    std::filesystem::path cache;
};

/// Brings the assets up to date: runs the jobs whose inputs changed, in parallel, and removes what no job makes any
/// more. A job that fails is reported and keeps its last result. Returns whether all went well.
bool Bake(std::span<const Baker> bakers, const BakeFolders& folders);

}  // namespace Tandwick
