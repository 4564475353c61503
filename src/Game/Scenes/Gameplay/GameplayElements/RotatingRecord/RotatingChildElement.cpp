/*
 * Moves an object for its carrier, through its material point if it has one and through its
 * transform otherwise; position() reads from the same place. The carrier learns from a signal that
 * the ride is over.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingChildElement.h"

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(RotatingChildElement);

void RotatingChildElement::OnCreate() {
    m_materialPointAttached = Object().Get<MaterialPointAttached>();
}

void RotatingChildElement::OnEnable() {
    if (const Ref<Bubble> bubble = Object().Get<Bubble>()) {
        WhileEnabled().Keep(
            bubble->onCapturedSomething.Connect([this](BubbleTarget&, bool) { onRemoved.Emit(*this); }));
    }
}

void RotatingChildElement::OnDestroy() {
    // A bubble that has caught something may emit a second time here, so listeners must bear a
    // repeat.
    onRemoved.Emit(*this);
}

Vec2 RotatingChildElement::position() const {
    return m_materialPointAttached ? m_materialPointAttached->Point().position : LevelSpace::PositionOf(Object());
}

void RotatingChildElement::UpdateTransform(Vec2 newPosition, float angle) {
    // Subtracted because the angle is clockwise: an object at 90 that is turned by 30 ends at 60.
    SetTransform(newPosition, Object().LocalAngle() - angle);
}

void RotatingChildElement::SetTransform(Vec2 newPosition, float angle) {
    if (m_materialPointAttached) {
        m_materialPointAttached->Point().position = newPosition;
    } else {
        LevelSpace::SetPosition(Object(), newPosition);
    }
    if (m_repeatRotation) {
        Object().SetLocalAngle(angle);
    }
}

}  // namespace Tandwick
