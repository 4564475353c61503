/*
 * Tests whether a level-space point lies in a disc or a turned rectangle placed by the target's
 * current position, with edges counted as inside.
 */
#include "Game/Scenes/Gameplay/Logic/TouchZone.h"

#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(TouchZoneCircle);
REGISTER_COMPONENT(TouchZoneRectangle);

bool TouchZoneCircle::IsPointInside(Vec2 position) const {
    return target && Distance(target->Point().position, position) <= m_touchDistance;
}

bool TouchZoneRectangle::IsPointInside(Vec2 position) const {
    if (!target) {
        return false;
    }
    const Vec2 right = LevelSpace::RightOf(Object());
    const Vec2 fromCentre = position - (target->Point().position + m_offset);
    // With right (1, 0) and size (4, 2), an offset from the centre of (1.5, -0.8) is inside: 1.5
    // <= 2 and 0.8 <= 1.
    return std::abs(Dot(right, fromCentre)) <= m_size.x / 2.0f && std::abs(Cross(right, fromCentre)) <= m_size.y / 2.0f;
}

}  // namespace Tandwick
