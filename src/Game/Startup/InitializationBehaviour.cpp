#include "Game/Startup/InitializationBehaviour.h"

#include "Modules/ServiceLocator/PersistentServices.h"

namespace Tandwick {
namespace {

Task<> RunToEnd(InitializationBehaviour::Routine& routine) {
    try {
        co_await routine();
    } catch (const std::exception& exception) {
        Log::Exception(exception, "start-up");
    }
    routine = nullptr;
}

}  // namespace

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
    co_await RunToEnd(m_early);
    co_await RunToEnd(m_late);
    Services::Remove<InitializationBehaviour>();
    onInitComplete.Emit();
    Object().Destroy();
}

}  // namespace Tandwick
