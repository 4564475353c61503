#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

#include <array>

namespace Tandwick::StepOrder {
namespace {

struct StepWalk {
    void (*walk)(float) = nullptr;
    ObjectsPool* const* pool = nullptr;
};

constinit std::array<StepWalk, static_cast<std::size_t>(StepSlot::Count)> stepWalks{};
constinit std::array<void (*)(bool), static_cast<std::size_t>(PauseSlot::Count)> pauseWalks{};

}  // namespace

void StepAll(float delta) {
    for (const auto& [walk, pool] : stepWalks) {
        // A pool that is not cached yet may still have entries: the walk finds it.
        if (walk && !(*pool && (*pool)->objects().empty())) {
            walk(delta);
        }
    }
}

void SetAllPaused(bool paused) {
    for (const auto walk : pauseWalks) {
        if (walk) {
            walk(paused);
        }
    }
}

bool Register(StepSlot slot, void (*walk)(float), ObjectsPool* const& pool) {
    stepWalks.at(static_cast<std::size_t>(slot)) = {walk, &pool};
    return true;
}

bool Register(PauseSlot slot, void (*walk)(bool)) {
    pauseWalks.at(static_cast<std::size_t>(slot)) = walk;
    return true;
}

}  // namespace Tandwick::StepOrder
