/*
 * Spreads numbered jobs over forked processes and returns their results in the order of the
 * numbers. Workers draw numbers from a counter in shared memory and leave each result in a file
 * named after its number. The parent polls for ended workers, and reads the files once none is
 * running.
 */
#include "Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "Engine/Data/Files.h"
#include "Stage.h"

namespace Tandwick {
namespace {

constexpr std::chrono::milliseconds kPollInterval(20);
/// A log that is not a terminal gets a line for each of so many parts of the work.
constexpr std::size_t kLoggedParts = 10;

/// What the processes share: the number of the next job, and a folder for the results.
class JobBoard {
public:
    JobBoard() {
        // A shared mapping stays one piece of memory across fork. An ordinary member would be
        // copied, and each worker would then count for itself.
        void* memory = mmap(nullptr, sizeof(*m_next), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::system_error(errno, std::generic_category(), "cannot share memory");
        }
        m_next = new (memory) std::atomic<std::size_t>(0);
    }

    ~JobBoard() { munmap(m_next, sizeof(*m_next)); }

    // The increment is atomic, so no two workers get the same number. Workers also draw a number
    // past the end before they stop, so the counter can exceed the count of jobs.
    std::size_t Take() { return (*m_next)++; }
    std::size_t Taken() const { return *m_next; }

    void Post(std::size_t index, const JobResult& result) const {
        // The first character carries success or failure, and Collect strips it off again.
        WriteFile(FileOf(index), (result.succeeded ? "+" : "-") + result.text);
    }

    JobResult Collect(std::size_t index) const {
        if (!std::filesystem::exists(FileOf(index))) {
            return {false, "its process crashed"};
        }
        const std::string posted = ReadFile(FileOf(index));
        return {posted.starts_with('+'), posted.substr(1)};
    }

private:
    std::filesystem::path FileOf(std::size_t index) const { return m_results.Path() / std::to_string(index); }

    TemporaryFolder m_results;
    std::atomic<std::size_t>* m_next = nullptr;
};

// The Stage is made after the fork, so each worker has its own. A job that throws a standard
// exception becomes a failed result, and the worker goes on to the next.
void Work(JobBoard& board, std::size_t count, const Job& job) {
    Stage stage;
    for (std::size_t index = board.Take(); index < count; index = board.Take()) {
        try {
            board.Post(index, {true, job(stage, index)});
        } catch (const std::exception& problem) {
            board.Post(index, {false, problem.what()});
        }
    }
}

void StartWorker(JobBoard& board, std::size_t count, const Job& job) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    }
    if (child == 0) {
        // It must neither return nor unwind: what is on the stack belongs to the parent.
        LogExceptions("a worker", [&] { Work(board, count, job); });
        std::fflush(nullptr);
        // Skips destructors and exit handlers, so the child does not clear away the parent's
        // results folder. It also skips flushing, hence the line above.
        _exit(EXIT_SUCCESS);
    }
}

void ShowProgress(std::size_t before, std::size_t now, std::size_t count) {
    if (isatty(STDERR_FILENO)) {
        fmt::print(stderr, "\r\033[K{}", now < count ? fmt::format("{} of {}", now, count) : "");
    } else if (count > kLoggedParts && now * kLoggedParts / count > before * kLoggedParts / count) {
        // Prints when a tenth is crossed: of 50 jobs, going from 4 to 5 moves the quotient from 0
        // to 1.
        fmt::print(stderr, "{} of {}\n", now, count);
    }
}

}  // namespace

std::vector<JobResult> RunJobs(std::size_t count, int processes, const Job& job) {
    JobBoard board;
    std::size_t running = std::min<std::size_t>(processes, count);
    for (std::size_t i = 0; i < running; ++i) {
        StartWorker(board, count, job);
    }
    for (std::size_t shown = 0; running > 0;) {
        int status = 0;
        // Zero means that children are running but none has ended.
        if (waitpid(-1, &status, WNOHANG) == 0) {
            std::this_thread::sleep_for(kPollInterval);
        } else if (WIFSIGNALED(status) && board.Taken() > 0 && board.Taken() < count) {
            // The replacement takes the dead worker's place, so `running` stays as it is. The job
            // that was lost is not tried again. Before any job is taken a crash is not answered
            // with a new worker, or a failing start could repeat forever.
            StartWorker(board, count, job);
        } else {
            --running;
        }
        const std::size_t begun = std::min(board.Taken(), count);
        ShowProgress(std::exchange(shown, begun), begun, count);
    }

    std::vector<JobResult> results;
    for (std::size_t index = 0; index < count; ++index) {
        results.push_back(board.Collect(index));
    }
    return results;
}

}  // namespace Tandwick
