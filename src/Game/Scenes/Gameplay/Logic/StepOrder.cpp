#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

#include <array>

namespace Tandwick::StepOrder {
namespace {

constinit std::array<void (*)(float), static_cast<std::size_t>(StepSlot::Count)> stepWalks{};
constinit std::array<void (*)(bool), static_cast<std::size_t>(PauseSlot::Count)> pauseWalks{};

void WalkAll(const auto& walks, auto argument) {
    for (const auto walk : walks) {
        if (walk) {
            walk(argument);
        }
    }
}

}  // namespace

void StepAll(float delta) {
    WalkAll(stepWalks, delta);
}

void SetAllPaused(bool paused) {
    WalkAll(pauseWalks, paused);
}

bool Register(StepSlot slot, void (*walk)(float)) {
    stepWalks.at(static_cast<std::size_t>(slot)) = walk;
    return true;
}

bool Register(PauseSlot slot, void (*walk)(bool)) {
    pauseWalks.at(static_cast<std::size_t>(slot)) = walk;
    return true;
}

}  // namespace Tandwick::StepOrder
