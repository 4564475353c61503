/*
 * Awaits the early routine and then the late one, turning an exception from either into a stored
 * failure and a signal.
 */
#include "Game/Startup/InitializationBehaviour.h"

#include "Modules/ServiceLocator/PersistentServices.h"

namespace Tandwick {

InitializationBehaviour& InitializationBehaviour::Init(Routine early, Routine late) {
    InitializationBehaviour& runner = Services::AddPersistent<InitializationBehaviour>();
    runner.m_early = std::move(early);
    runner.m_late = std::move(late);
    runner.SetEnabled(false);
    return runner;
}

void InitializationBehaviour::OnStart() {
    Run(Initialize());
}

Task<> InitializationBehaviour::Initialize() {
    const bool early = co_await RunToEnd(m_early);
    if (!early) {
        co_return;
    }
    const bool late = co_await RunToEnd(m_late);
    if (!late) {
        co_return;
    }
    // Other code takes a missing runner to mean that start-up is complete, so it is removed before
    // the listeners hear of it. The object goes last because the signal is its member.
    Services::Remove<InitializationBehaviour>();
    onInitComplete.Emit();
    Object().Destroy();
}

Task<bool> InitializationBehaviour::RunToEnd(Routine& routine) {
    try {
        co_await routine();
    } catch (const std::exception& exception) {
        m_failure = exception.what();
    }
    // This is what isEarlyInitialized() tests, and it happens after a throw too.
    routine = nullptr;
    if (m_failure.empty()) {
        co_return true;
    }
    Log::Error("[Preloading] The game cannot start: {}", m_failure);
    onInitFailed.Emit();
    co_return false;
}

}  // namespace Tandwick
