#include "Engine/Tasks/Scope.h"

#include "Engine/Core/Log.h"

namespace Tandwick {
namespace {

Task<> LogFailure(Task<> task) {
    // A local, unlike a parameter, is freed as soon as the coroutine ends, and the task's arguments with it.
    Task<> supervised = std::move(task);
    try {
        co_await supervised;
    } catch (const std::exception& exception) {
        Log::Exception(exception, "a task");
    }
}

bool IsUnfinished(const std::weak_ptr<Task<>>& weakTask) {
    const auto task = weakTask.lock();
    return task && !task->IsDone();
}

/// The owner of the tasks that were detached. Those still waiting end as the runtime shuts down.
class DetachedTasks final : public System {
public:
    void OnShutdown() override { tasks.End(); }

    Scope tasks;
};

}  // namespace

void RunDetached(Task<> task) {
    Runtime::Get<DetachedTasks>().tasks.Run(std::move(task));
}

TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept {
    Cancel();
    m_task = std::move(other.m_task);
    return *this;
}

bool TaskHandle::IsRunning() const {
    return IsUnfinished(m_task);
}

void TaskHandle::Cancel() {
    if (const auto task = std::exchange(m_task, {}).lock()) {
        task->Cancel();
    }
}

Wait TaskHandle::operator co_await() const {
    return While(std::bind_front(&IsUnfinished, m_task));
}

TaskHandle Scope::Run(Task<> task) {
    Task<> supervised = LogFailure(std::move(task));
    if (supervised.IsDone()) {
        return {};
    }
    std::erase_if(m_tasks, [](const auto& owned) { return owned->IsDone(); });
    return TaskHandle(m_tasks.emplace_back(std::make_shared<Task<>>(std::move(supervised))));
}

void Scope::Keep(Subscription subscription) {
    std::erase_if(m_subscriptions, [](const Subscription& kept) { return !kept.IsConnected(); });
    m_subscriptions.push_back(std::move(subscription));
}

void Scope::EndAll() {
    m_subscriptions.clear();
    // Moved out first: a cancelled task's destructors may come back to this scope.
    for (const auto& task : std::exchange(m_tasks, {})) {
        task->Cancel();
    }
}

}  // namespace Tandwick
