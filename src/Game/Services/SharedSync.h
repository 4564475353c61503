#pragma once

#include <functional>
#include <string>

#include "Engine/Tasks/Scope.h"

namespace Tandwick {

/// Runs one sync at a time for all who ask. It goes on when they stop waiting, and never fails to them.
class SharedSync {
public:
    /// `name` begins its lines in the log, as in "[Friends] Fetch". `onFailure` follows an unexpected exception.
    SharedSync(std::string name, std::function<void()> onFailure)
        : m_name(std::move(name)), m_onFailure(std::move(onFailure)) {}

    bool IsRunning() const { return m_running.IsRunning(); }
    /// Starts the work unless it is running, and gives the wait for its end.
    Task<> Join(std::function<Task<>()> work);
    /// Those who wait go on with the next frame.
    void Cancel();

private:
    Task<> Supervise(std::function<Task<>()> work);

    std::string m_name;
    std::function<void()> m_onFailure;
    TaskHandle m_running;
    Scope m_scope;
};

}  // namespace Tandwick
