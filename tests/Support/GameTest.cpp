/*
 * Registers the foundation services and then sets NotProtectedTime as the clock, both at
 * construction and after a relaunch, so that a restarted test has the same services as a new one.
 */
#include "Support/GameTest.h"

#include "Game/Startup/Preloading.h"
#include "Modules/ProtectedTime/DebugClocks.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"

namespace Tandwick {
namespace {

void RegisterServices() {
    Preloading::RegisterFoundation();
    ProtectedTimeHelpers::SetNewProtectedTime<NotProtectedTime>();
}

}  // namespace

GameTest::GameTest(RuntimeSettings settings) : EngineTest(std::move(settings)) {
    RegisterServices();
}

void GameTest::Relaunch() {
    EngineTest::Relaunch();
    RegisterServices();
}

}  // namespace Tandwick
