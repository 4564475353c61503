/*
 * Joiners await one supervised run, so work passed in while another runs is dropped, and a failure
 * reaches the log instead of them.
 */
#include "Game/Services/SharedSync.h"

#include "Engine/Core/Log.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

Task<> SharedSync::Join(std::function<Task<>()> work) {
    if (!IsRunning()) {
        m_running = m_scope.Run(Supervise(std::move(work)));
    }
    co_await m_running;
}

void SharedSync::Cancel() {
    if (IsRunning()) {
        Log::Info("{} {}", m_tag, m_log.cancelled);
        m_running.Cancel();
    }
}

Task<> SharedSync::Supervise(std::function<Task<>()> work) {
    try {
        co_await work();
    } catch (const UnprotectedTimeException&) {
        // Unprotected time ends the run without calling m_onFailure, unlike the exceptions below.
        Log::Info("{} {}", m_tag, m_log.unprotectedTime);
    } catch (const std::exception& exception) {
        Log::Error("{} {}{}", m_tag, m_log.failed, exception.what());
        m_onFailure();
    }
}

}  // namespace Tandwick
