/*
 * Turns a pivot towards a target angle and places its children around it. A click only moves the
 * target, through DoRotationStep; SimulationStep then closes the gap at a limited speed. Children
 * are posed from the offsets and angles recorded in OnEnable, which must therefore run before the
 * first step.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Axis/AxisElement.h"

#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingChildElement.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"

namespace Tandwick {

REGISTER_COMPONENT(AxisElement);
REGISTER_STEP(AxisElement);

void AxisElement::OnCreate() {
    ObjectTracker::Track(*this);
}

void AxisElement::OnEnable() {
    WhileEnabled().Keep(m_button->onClickedEvent.Connect([this] { DoRotationStep(); }));
    m_childrenInitials.clear();
    for (const Ref<RotatingChildElement>& child : m_children) {
        if (child) {
            const Vec2 offset = child->position() - LevelSpace::PositionOf(Object());
            m_childrenInitials.push_back({child, offset, child->Object().LocalAngle()});
            WhileEnabled().Keep(child->onRemoved.Connect(std::bind_front(&AxisElement::OnChildRemoved, this)));
        }
    }
}

void AxisElement::OnChildRemoved(const RotatingChildElement& child) {
    // Leaves both lists together, so that the child is neither carried nor listed by children().
    // References that have died go too.
    std::erase_if(m_children, [&](Ref<RotatingChildElement> each) { return !each || each.Get() == &child; });
    std::erase_if(m_childrenInitials, [&](const Rider& rider) { return !rider.child || rider.child.Get() == &child; });
}

void AxisElement::DoRotationStep() {
    // Positive is counter-clockwise. With the default fields the first click sets the target to
    // 90, and the flipped direction makes the second bring it back to 0.
    m_targetRotation += m_rotateClockwise ? -m_rotationStep : m_rotationStep;
    if (m_invertRotationDirectionOnClick) {
        m_rotateClockwise = !m_rotateClockwise;
    }
}

void AxisElement::SimulationStep(float delta) {
    const float remaining = DeltaAngle(Object().LocalAngle(), m_targetRotation);
    if (remaining == 0.0f) {
        return;
    }
    const float turn = m_rotationSpeed * delta;
    // Takes the target itself when less than one step is left, so that the axis cannot swing past
    // it. At 10 degrees a second and a delta of 0.1 a step is 1 degree: 5 remaining becomes 4, and
    // 0.4 becomes 0.
    const float angle = std::abs(remaining) < turn ? m_targetRotation : Object().LocalAngle() + Sign(remaining) * turn;
    Object().SetLocalAngle(angle);

    const Vec2 center = LevelSpace::PositionOf(Object());
    for (const Rider& rider : m_childrenInitials) {
        if (rider.child) {
            // Worked out from the recorded pose and not from the last one, so that rounding does
            // not build up over many steps.
            rider.child->SetTransform(center + Rotated(rider.offset, angle), rider.angle + angle);
        }
    }
}

}  // namespace Tandwick
