/*
 * Turns a waiting rocket in notches. A tap only moves the destination angle; the simulation steps
 * bring the current angle towards it and write that to the rocket. Once the rocket has left its
 * waiting state, taps are refused and a turn under way is dropped, so the two never both steer it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rocket/RocketLauncher.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rocket/Rocket.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(RocketLauncher);
REGISTER_STEP(RocketLauncher);

void RocketLauncher::OnCreate() {
    ObjectTracker::Track(*this);
}

void RocketLauncher::OnEnable() {
    InputManager::Listen(*this);
    m_rotating = false;
}

bool RocketLauncher::IsRocketWaiting() const {
    return m_rocket && m_rocket->state() == RocketState::Inactive;
}

bool RocketLauncher::OnTouchDown(int, Vec2 position) {
    if (!IsRocketWaiting() || Distance(LevelSpace::PositionOf(Object()), position) > m_touchDistance) {
        return false;
    }
    // The rocket's angle is read only when a turn begins. Reading it again in mid turn would drop
    // the rest of the notch under way.
    if (!std::exchange(m_rotating, true)) {
        m_currentAngle = m_destinationAngle = m_rocket->Object().LocalAngle();
    }
    // Taps during a turn queue one further notch at most.
    if (std::abs(m_currentAngle - m_destinationAngle) < m_rotationStep) {
        // With notches of 45, a tap at -20 on the way to -45 moves the goal to -90. The next tap
        // finds 70 still to go and adds nothing, though it still counts as handled.
        m_destinationAngle -= m_rotationStep;
    }
    if (m_rocketRotatedEffects) {
        m_rocketRotatedEffects->Play();
    }
    return true;
}

void RocketLauncher::SimulationStep(float delta) {
    m_rotating = m_rotating && IsRocketWaiting();
    if (!m_rotating) {
        return;
    }
    const float turn = m_rotationSpeed * delta;
    if (std::abs(m_currentAngle - m_destinationAngle) < turn) {
        m_currentAngle = m_destinationAngle = Repeat(m_destinationAngle, 360.0f);
        m_rotating = false;
    } else {
        m_currentAngle = MoveTowards(m_currentAngle, m_destinationAngle, turn);
    }
    m_rocket->Object().SetLocalAngle(m_currentAngle);
}

}  // namespace Tandwick
