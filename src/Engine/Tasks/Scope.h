#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Tasks/Completion.h"
#include "Engine/Tasks/Wait.h"

namespace Tandwick {

/// Watches or cancels a task that its owner runs. Dropping it leaves the task running; assigning to it does not.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task<>> task) : m_task(std::move(task)) {}
    TaskHandle(TaskHandle&&) = default;
    /// Cancels the task that it held.
    TaskHandle& operator=(TaskHandle&& other) noexcept;

    bool IsRunning() const;
    void Cancel();

    /// Waits until the task has ended or was cancelled.
    Wait operator co_await() const;

private:
    std::weak_ptr<Task<>> m_task;
};

/// Owns tasks and subscriptions, which end when it does. A plain class keeps one as its last member.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { End(); }

    /// Keeps a task running. Its result is dropped and its failure logged.
    TaskHandle Run(Task<> task);

    template <class T>
    TaskHandle Run(Task<T> task) {
        return Run(WhenAll(std::move(task)));
    }

    /// Runs a lambda that is a coroutine, keeping its captures alive.
    template <std::invocable Function>
    TaskHandle Run(Function function) {
        return Run(Call(std::move(function)));
    }

    /// Runs a task that several others can await. If the scope ends first, they wait until they are cancelled.
    template <class T>
    Completion<T> Share(Task<T> task) {
        Completion<T> completion;
        Run(Complete(completion, std::move(task)));
        return completion;
    }

    void Keep(Subscription subscription);
    /// Ends all that it holds. It can be used again.
    void End() {
        // Most scopes hold nothing when they end, and components end three of them at each change of state.
        if (!m_tasks.empty() || !m_subscriptions.empty()) {
            EndAll();
        }
    }

private:
    void EndAll();

    template <class Function>
    static Task<> Call(Function function) {
        co_await function();
    }

    template <class T>
    static Task<> Complete(Completion<T> completion, Task<T> task) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                completion.SetResult();
            } else {
                completion.SetResult(co_await task);
            }
        } catch (const std::exception&) {
            completion.SetFailure(std::current_exception());
        }
    }

    std::vector<std::shared_ptr<Task<>>> m_tasks;
    std::vector<Subscription> m_subscriptions;
};

}  // namespace Tandwick
