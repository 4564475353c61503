#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tandwick {

/// The bookkeeping of one coroutine, whatever it returns. Only awaiters and Task use it.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    bool IsDone() const { return m_done; }

    /// An awaiter calls Suspend when the coroutine starts to wait, and Resume when the wait is over.
    void Suspend() { m_running = false; }
    void Resume();

    /// Suspends this coroutine until `other` ends, and gives that wait up again.
    void Await(TaskState& other);
    void StopAwaiting();

    /// Frees the coroutine. One that is executing runs on to its next wait and is freed by FreeAbandoned.
    void Release();
    static void FreeAbandoned() {
        // Asked between every two phases of a frame, and nearly always with nothing to do.
        if (!s_abandoned.empty()) {
            FreeEachAbandoned();
        }
    }

    void RethrowFailure();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { m_failure = std::current_exception(); }

    auto final_suspend() noexcept {
        struct HandOver : std::suspend_always {
            TaskState* state;
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return state->Finish(); }
        };
        return HandOver{{}, this};
    }

protected:
    std::coroutine_handle<> m_handle;

private:
    static void FreeEachAbandoned();
    std::coroutine_handle<> Finish();
    bool IsExecuting() const { return m_running || (m_awaited && m_awaited->IsExecuting()); }
    bool IsAbandoned() const { return m_abandoned || (m_awaitedBy && m_awaitedBy->IsAbandoned()); }

    TaskState* m_awaited = nullptr;
    TaskState* m_awaitedBy = nullptr;
    std::exception_ptr m_failure;
    bool m_failureSeen = false;
    bool m_running = true;
    bool m_done = false;
    bool m_abandoned = false;

    /// Released while they were executing, to be freed at their next wait.
    static inline constinit std::vector<TaskState*> s_abandoned;
};

/// Where a coroutine leaves what it returns.
template <class T>
struct TaskResult {
    std::optional<T> value;

    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

template <class T>
class Task;

/// Keeps a task that nothing owns running until it ends or the runtime does. Task::Detach calls it.
void RunDetached(Task<void> task);

/// A coroutine. It runs at once up to its first wait, and is cancelled when the Task is destroyed: await it, keep
/// it, hand it to an owner with Run, or Detach it. A failure is thrown to whoever awaits it, and logged if nobody does.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskState, TaskResult<T> {
        Task get_return_object() {
            m_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    /// No task. It counts as done.
    Task() = default;
    Task(Task&& other) noexcept : m_promise(std::exchange(other.m_promise, nullptr)) {}
    ~Task() { Cancel(); }

    Task& operator=(Task&& other) noexcept {
        const Task previous = std::move(*this);
        m_promise = std::exchange(other.m_promise, nullptr);
        return *this;
    }

    bool IsDone() const { return !m_promise || m_promise->IsDone(); }
    /// False for no task, and after Cancel.
    bool IsValid() const { return m_promise != nullptr; }

    void Cancel() {
        if (m_promise) {
            std::exchange(m_promise, nullptr)->Release();
        }
    }

    /// Lets it run to its end on its own, for work that belongs to no object; a failure is logged. The runtime
    /// cancels it if it is still waiting when the runtime ends.
    void Detach() requires std::is_void_v<T> { RunDetached(std::move(*this)); }

    /// Takes what the finished task returned, or throws what it threw.
    T Result() {
        if constexpr (std::is_void_v<T>) {
            if (!m_promise) {
                return;
            }
        }
        if (!m_promise || !m_promise->IsDone()) {
            throw std::logic_error("The task has no result");
        }
        m_promise->RethrowFailure();
        return m_promise->Take();
    }

    /// One coroutine at a time may await a task. For several, see Completion.
    auto operator co_await() { return Awaiter(*this); }

private:
    class Awaiter {
    public:
        explicit Awaiter(Task& task) : m_task(task) {}

        ~Awaiter() {
            if (m_waiting) {
                m_waiting->StopAwaiting();
            }
        }

        bool await_ready() const { return m_task.IsDone(); }
        T await_resume() { return m_task.Result(); }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) {
            m_waiting = &waiting.promise();
            m_waiting->Await(*m_task.m_promise);
        }

    private:
        Task& m_task;
        TaskState* m_waiting = nullptr;
    };

    explicit Task(promise_type& promise) : m_promise(&promise) {}

    promise_type* m_promise = nullptr;
};

}  // namespace Tandwick
