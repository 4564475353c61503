// tandwick-bench: runs every benchmark of this folder, then says how many times faster than Chipmunk2D the solver is.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace {

/// Prints the usual table and keeps each benchmark's best processor time.
class TimeKeepingReporter final : public benchmark::ConsoleReporter {
public:
    TimeKeepingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                double& best = m_times.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
                best = std::min(best, run.GetAdjustedCPUTime());
            }
        }
    }

    void PrintSpeedup() const {
        const auto ours = m_times.find("RopesInOurSolver");
        const auto theirs = m_times.find("RopesInChipmunk");
        if (ours != m_times.end() && theirs != m_times.end()) {
            fmt::print("solver_speedup {:.2f}\n", theirs->second / ours->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintSpeedup();
    return 0;
}
