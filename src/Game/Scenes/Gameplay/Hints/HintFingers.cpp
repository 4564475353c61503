#include "Game/Scenes/Gameplay/Hints/HintFingers.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Levels/LevelInfo.h"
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
    if (!m_hint.inputEvents.empty()) {
        m_delay = std::max(CurrentStep() - m_hint.inputEvents.front().simulationStep, 0);
    }
}

void HintFingers::Advance() {
    const int step = CurrentStep() - m_delay;
    while (m_inputEvents < m_hint.inputEvents.size() && m_hint.inputEvents[m_inputEvents].simulationStep <= step) {
        Push(m_hint.inputEvents[m_inputEvents++]);
    }
}

}  // namespace Tandwick
