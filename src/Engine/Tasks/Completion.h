#pragma once

#include <memory>
#include <variant>

#include "Engine/Tasks/WaitList.h"

namespace Tandwick {

/// A result that is yet to come, which any number of tasks may await. Copies share it.
template <class T = void>
class Completion {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsDone() const { return m_state->IsDone(); }

    /// The waiting tasks go on inside this call. Only the first result or failure counts.
    void SetResult(Value value = {}) const {
        if (!IsDone()) {
            m_state->value.emplace(std::move(value));
            ResumeWaiters();
        }
    }

    void SetFailure(std::exception_ptr failure) const {
        if (!IsDone()) {
            m_state->failure = std::move(failure);
            ResumeWaiters();
        }
    }

    /// Only once it is done.
    T Result() const { return m_state->Result(); }

    auto operator co_await() const { return Awaiter(m_state); }

private:
    struct State {
        WaitList waiters;
        std::optional<Value> value;
        std::exception_ptr failure;

        bool IsDone() const { return value || failure; }

        T Result() const {
            if (failure) {
                std::rethrow_exception(failure);
            }
            return static_cast<T>(value.value());
        }
    };

    class Awaiter final : public Waiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : Waiter(state->waiters), m_state(std::move(state)) {}

        bool await_ready() const { return m_state->IsDone(); }
        T await_resume() const { return m_state->Result(); }

    private:
        bool IsOver() override { return true; }

        std::shared_ptr<State> m_state;
    };

    void ResumeWaiters() const {
        const auto keptAlive = m_state;
        keptAlive->waiters.ResumeFinished();
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Tandwick
