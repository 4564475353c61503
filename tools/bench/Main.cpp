// tandwick-bench: runs every benchmark of this folder, then says how many times faster the solver is than the plain
// sequential relaxation of the same ropes, and than Chipmunk2D's debug build, how long the slowest of the busiest
// screens takes for 99 frames in 100, and what a commit costs the main thread.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Prints the usual table and keeps each benchmark's best processor time.
class TimeKeepingReporter final : public benchmark::ConsoleReporter {
public:
    TimeKeepingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_anyFailed = m_anyFailed || run.error_occurred;
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                double& best = m_times.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
                best = std::min(best, run.GetAdjustedCPUTime());
                if (const auto p99 = run.counters.find("p99_ms"); p99 != run.counters.end()) {
                    m_worstFrameP99 = std::max(m_worstFrameP99.value_or(0.0), p99->second.value);
                }
                if (const auto commit = run.counters.find("main_thread_ms"); commit != run.counters.end()) {
                    m_commitMilliseconds[run.benchmark_name()] = commit->second.value;
                }
            }
        }
    }

    void PrintSpeedups() const {
        PrintRatio("solver_speedup", "RopesInPlainRelaxation", "RopesInOurSolver");
        PrintRatio("chipmunk_debug_build_ratio", "RopesInChipmunk", "RopesInOurSolver");
    }

    void PrintWorstFrame() const {
        if (m_worstFrameP99) {
            fmt::print("frame_p99_ms {:.3f}\n", *m_worstFrameP99);
        }
    }

    /// The main thread's share of a commit, each a median: one player of 20 years, and 10 players of 10 years.
    void PrintCommitCost() const {
        const std::pair<const char*, const char*> lines[] = {
            {"commit_main_thread_ms", "CommitYearsOfProgress/20"},
            {"commit_main_thread_ms_many", "CommitManyPlayers/10/10"},
        };
        for (const auto& [line, benchmark] : lines) {
            if (const auto found = m_commitMilliseconds.find(benchmark); found != m_commitMilliseconds.end()) {
                fmt::print("{} {:.3f}\n", line, found->second);
            }
        }
    }

    /// A benchmark that could not reach what it measures.
    bool AnyFailed() const { return m_anyFailed; }

private:
    /// How many times longer `slower` took than `faster`, when both ran.
    void PrintRatio(std::string_view name, const std::string& slower, const std::string& faster) const {
        const auto slow = m_times.find(slower);
        const auto fast = m_times.find(faster);
        if (slow != m_times.end() && fast != m_times.end()) {
            fmt::print("{} {:.2f}\n", name, slow->second / fast->second);
        }
    }

    std::map<std::string, double> m_times;
    bool m_anyFailed = false;
    std::optional<double> m_worstFrameP99;
    std::map<std::string, double> m_commitMilliseconds;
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
    reporter.PrintSpeedups();
    reporter.PrintWorstFrame();
    reporter.PrintCommitCost();
    return reporter.AnyFailed() ? 1 : 0;
}
