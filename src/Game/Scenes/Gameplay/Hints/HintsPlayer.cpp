#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"

#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeCutter.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(HintsPlayer);

/// Keeps replayed pointers apart from real fingers.
constexpr int kTouchIdOffset = 500;

}  // namespace

void HintsPlayer::OnCreate() {
    ObjectTracker::Track(*this);
}

void HintsPlayer::Launch(HintLevelRecord hint) {
    m_hint = std::move(hint);
    m_isRunning = true;
}

void HintsPlayer::SimulationStep(float) {
    const int step = ObjectTracker::GetAny<SimulationController>()->simulationStep();
    ReplayInput(step);
    ReplayRopeCuts(step);
}

void HintsPlayer::ReplayInput(int step) {
    using InputEvent = HintLevelRecord::InputEvent;
    for (InputEvent event : std::ranges::equal_range(m_hint.inputEvents, step, {}, &InputEvent::simulationStep)) {
        event.pointerId += kTouchIdOffset;
        ObjectTracker::GetAny<InputManager>()->OnHintInput(event);
    }
}

void HintsPlayer::ReplayRopeCuts(int step) {
    while (m_ropeCuts < m_hint.ropeCuts.size() && m_hint.ropeCuts[m_ropeCuts].simulationStep <= step) {
        ObjectTracker::GetAny<RopeCutter>()->OnHintRopeCut(m_hint.ropeCuts[m_ropeCuts++]);
    }
}

}  // namespace Tandwick
