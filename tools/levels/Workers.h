#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tandwick {

class Stage;

/// What a job returned, or why it failed.
struct JobResult {
    bool succeeded = false;
    std::string text;
};

using Job = std::function<std::string(Stage& stage, std::size_t index)>;

/// Runs the jobs 0 to `count` - 1 in so many forked processes, each with a stage of its own, and shows the progress on
/// standard error. A job that throws or crashes fails alone. The caller must not have a stage meanwhile.
std::vector<JobResult> RunJobs(std::size_t count, int processes, const Job& job);

}  // namespace Tandwick
