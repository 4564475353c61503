// A step and a whole frame of a level, without drawing: what the level tools run by the million.

#include <benchmark/benchmark.h>

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// Two ropes and ten stars, built and at rest.
class OpenLevel {
public:
    OpenLevel() {
        Services::Emplace<IEventBus, DefaultEventBus>();
        Template<>("Gameplay/Simulation").Instantiate();
        Template<LevelInfo>("/levels/TwkdLevels/Debug/Ropes").Instantiate();
        RunFrame();
    }

    void RunFrame() { m_runtime.Frame(PHYSICS_STEP_DELTA); }

private:
    Runtime m_runtime;
};

void LevelStep(benchmark::State& state) {
    const OpenLevel level;
    for (auto _ : state) {
        StepOrder::StepAll(PHYSICS_STEP_DELTA);
    }
}

void LevelFrame(benchmark::State& state) {
    OpenLevel level;
    for (auto _ : state) {
        level.RunFrame();
    }
}

BENCHMARK(LevelStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tandwick
