/*
 * Replays a hint's record through the engine's input, with level positions turned into screen
 * positions. The constructor fixes one delay for the whole record. Advance then moves a cursor
 * through each list up to the current step, and makes directly those button presses that no
 * recorded touch accounts for. A simulation controller must exist before either is used.
 */
#include "Game/Scenes/Gameplay/Hints/HintFingers.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

int CurrentStep() {
    return ObjectTracker::GetAny<SimulationController>()->simulationStep();
}

void Push(const HintLevelRecord::InputEvent& event) {
    const Vec2 position = LocalToScreen(ObjectTracker::GetAny<LevelInfo>()->Object(), event.position);
    switch (event.eventType) {
        case InputEventType::TouchDown:
            return Input::PushPointerDown(event.pointerId, position);
        case InputEventType::BeginDrag:
        case InputEventType::Drag:
            return Input::PushPointerMove(event.pointerId, position);
        case InputEventType::TouchUp:
            return Input::PushPointerUp(event.pointerId, position);
    }
}

}  // namespace

HintFingers::HintFingers(HintLevelRecord hint) : m_hint(std::move(hint)) {
    // Without touches, the record's length stands in until an earlier press lowers it.
    int firstStep = m_hint.inputEvents.empty() ? m_hint.recordLength : m_hint.inputEvents.front().simulationStep;
    for (const std::vector<int>* presses : {&m_hint.gravitySwitchSteps, &m_hint.attractorEnabledSteps}) {
        firstStep = presses->empty() ? firstStep : std::min(firstStep, presses->front());
    }
    // If the level is at step 50 and the first action is at 20, the delay is 30 and that action is
    // due now. At step 5 the delay is 0, and the action waits for step 20.
    m_delay = std::max(CurrentStep() - firstStep, 0);
}

void HintFingers::Advance() {
    const int step = CurrentStep() - m_delay;
    // Several events can share a step, and several steps can pass between calls, so everything due
    // is pushed, in order.
    while (m_inputEvents < m_hint.inputEvents.size() && m_hint.inputEvents[m_inputEvents].simulationStep <= step) {
        Push(m_hint.inputEvents[m_inputEvents++]);
    }
    for (int presses = TakePresses(m_hint.gravitySwitchSteps, m_gravitySwitches, step); presses > 0; --presses) {
        ObjectTracker::GetAny<GravitySwitcher>()->FlipGravity();
    }
    for (int presses = TakePresses(m_hint.attractorEnabledSteps, m_attractorToggles, step); presses > 0; --presses) {
        ObjectTracker::GetAny<ObjectsAttractor>()->ToggleAttraction();
    }
}

int HintFingers::TakePresses(const std::vector<int>& steps, std::size_t& cursor, int step) const {
    int presses = 0;
    // The cursor also passes presses that are not counted. One at step 40 with a TouchDown at step
    // 40 adds nothing, or the button would be pressed twice.
    for (; cursor < steps.size() && steps[cursor] <= step; ++cursor) {
        // Where the hint holds the touch that pressed the button, that touch does it again.
        presses += std::ranges::none_of(m_hint.inputEvents, [&](const HintLevelRecord::InputEvent& event) {
            return event.simulationStep == steps[cursor] && event.eventType == InputEventType::TouchDown;
        });
    }
    return presses;
}

}  // namespace Tandwick
