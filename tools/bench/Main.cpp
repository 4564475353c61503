// tandwick-bench: runs every benchmark of this folder, then says how many times faster the solver is than the plain
// sequential relaxation of the same ropes, and than Chipmunk2D's debug build, how long the slowest of the busiest
// screens takes for 99 frames in 100, what a commit costs the main thread and how long the frames after it take, and
// how long a launch takes to reach the main menu.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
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
                for (const auto& [name, counter] : run.counters) {
                    m_counters[run.benchmark_name() + ":" + name] = counter.value;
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

    /// Medians: the main thread's share of a commit, the longest frame of those after it, and the wall time of a
    /// launch to the main menu; one player of 20 years, 10 players of 10 years, and so on.
    void PrintCommitAndLaunch() const {
        const std::tuple<const char*, const char*, const char*> lines[] = {
            {"commit_main_thread_ms", "CommitYearsOfProgress/20", "main_thread_ms"},
            {"commit_main_thread_ms_many", "CommitManyPlayers/10/10", "main_thread_ms"},
            {"commit_longest_frame_ms", "CommitFrames/1/20/iterations:12", "longest_frame_ms"},
            {"commit_longest_frame_ms_many", "CommitFrames/10/10/iterations:12", "longest_frame_ms"},
            {"commit_longest_frame_ms_100", "CommitFrames/100/10/iterations:12", "longest_frame_ms"},
            {"startup_menu_s", "StartUpBesideOthers/1/10/iterations:5", "menu_s"},
            {"startup_menu_s_many", "StartUpBesideOthers/100/10/iterations:5", "menu_s"},
        };
        for (const auto& [line, benchmark, counter] : lines) {
            if (const auto found = m_counters.find(fmt::format("{}:{}", benchmark, counter));
                found != m_counters.end()) {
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
    /// By "benchmark:counter".
    std::map<std::string, double> m_counters;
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
    reporter.PrintCommitAndLaunch();
    return reporter.AnyFailed() ? 1 : 0;
}
