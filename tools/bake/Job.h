#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tandwick {

/// One unit of baking. It runs again, on any thread, only when an input or its baker's source has changed.
struct Job {
    /// Unique among a baker's jobs.
    std::string name;
    /// Every file whose contents the result depends on.
    std::vector<std::filesystem::path> inputs;
    /// Fills an empty folder, which becomes <assets>/<baker's output>/<name, with dots for slashes>.
    /// Throws, naming the file, on bad input.
    std::function<void(const std::filesystem::path& output)> bake;
};

/// Turns one kind of source in data/ into assets.
struct Baker {
    /// The folder beside this file that holds its code.
    std::string code;
    /// The folder among the assets that belongs to it.
    std::string output;
    /// Lists its jobs. Runs at every build, so it must be quick.
    std::function<std::vector<Job>(const std::filesystem::path& data)> plan;
};

}  // namespace Tandwick
