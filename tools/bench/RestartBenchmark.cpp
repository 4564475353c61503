// A restart of a level: from the request to the end of the new try's first frame, without drawing. It is to take less
// than 50 ms.

#include <benchmark/benchmark.h>

#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Host/VirtualHost.h"
#include "Game/Scenes/Gameplay/DirectLaunch.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

void RestartLevel(benchmark::State& state) {
    const TemporaryFolder folder;
    VirtualHost host({.dataFolder = folder.Path()});
    Log::SetPrintLevel(LogLevel::Warning);
    LaunchIntoLevel([] { return TryOutSettings("Debug/Ropes"); });
    while (!ObjectTracker::Exists<GameSceneController>()) {
        host.RunFrame();
    }

    for (auto _ : state) {
        const Ref<GameSceneController> previous = ObjectTracker::GetAny<GameSceneController>();
        previous->RawRestartLevel();
        while (previous) {
            host.RunFrame();
        }
    }
}

BENCHMARK(RestartLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tandwick
