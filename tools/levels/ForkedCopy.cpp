#include "ForkedCopy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Tandwick {
namespace {

/// How a copy ends whose work threw: what it gives is then the reason.
constexpr int kFailed = 2;

std::string ReadToEnd(int from) {
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t count = read(from, buffer.data(), buffer.size());
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return bytes;
        }
    }
}

void WriteAll(int to, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(to, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
}

[[noreturn]] void EndCopy(int to, int status, std::string_view bytes) {
    WriteAll(to, bytes);
    // It must neither return nor unwind: what is on the stack belongs to the process that it was forked from.
    _exit(status);
}

/// Waits for the copy, dies as it died if it crashed, and says whether its work threw.
bool Reap(pid_t copy) {
    int status = 0;
    while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        std::raise(WTERMSIG(status));
    }
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != EXIT_SUCCESS && WEXITSTATUS(status) != kFailed)) {
        throw std::runtime_error("a forked copy ended without its result");
    }
    return WEXITSTATUS(status) == kFailed;
}

}  // namespace

std::string InForkedCopy(const std::function<std::string()>& work) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open a pipe");
    }
    const auto [fromCopy, toParent] = pipeEnds;
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    }
    if (copy == 0) {
        close(fromCopy);
        try {
            const std::string result = work();
            EndCopy(toParent, EXIT_SUCCESS, result);
        } catch (const std::exception& problem) {
            EndCopy(toParent, kFailed, problem.what());
        }
    }
    close(toParent);
    std::string bytes = ReadToEnd(fromCopy);
    close(fromCopy);
    if (Reap(copy)) {
        throw std::runtime_error(bytes);
    }
    return bytes;
}

}  // namespace Tandwick
