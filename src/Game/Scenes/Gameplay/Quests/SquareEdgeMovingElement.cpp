/*
 * Slides a collectible back and forth on a straight line centred on the place it was given.
 * Initialize fixes the two ends from the offset direction and half the travel; each step moves
 * towards the current end, and the two swap roles on arrival.
 */
#include "Game/Scenes/Gameplay/Quests/SquareEdgeMovingElement.h"

#include <cmath>

#include "Engine/Core/Random.h"

namespace Tandwick {

REGISTER_COMPONENT(SquareEdgeMovingElement);

namespace {

constexpr float kSamePlace = 1e-10f;

bool IsVertical(Vec3 direction) {
    const auto near = [direction](Vec3 axis) { return glm::dot(direction - axis, direction - axis) < kSamePlace; };
    return near({0.0f, -1.0f, 0.0f}) || near({0.0f, 1.0f, 0.0f});
}

}  // namespace

void SquareEdgeMovingElement::Initialize(int starId, Vec3 cachedStarPosition,
                                         const QuestElementPositionSetting& positionSetting,
                                         const QuestConfig& questConfig) {
    QuestElement::Initialize(starId, cachedStarPosition, positionSetting, questConfig);
    // Above or below the star it moves across; beside it, up and down.
    const bool horizontal = IsVertical(positionSetting.offsetDirection);
    const Vec3 placed = body().LocalPosition();
    const float side = Random::Value() > 0.5f ? 1.0f : -1.0f;
    // With a distance of 2 and side 1, the ends lie at +1 and -1 from the middle and the one at -1
    // comes first; side -1 turns that round.
    const float half = questConfig.move.distance * 0.5f * side;
    const Vec3 along = horizontal ? Vec3(half, 0.0f, 0.0f) : Vec3(0.0f, half, 0.0f);
    m_startPosition = placed + along;
    m_endPosition = placed - along;
    body().SetLocalAngle(horizontal ? m_horizontalRotationAngle : m_verticalRotationAngle);
}

void SquareEdgeMovingElement::SimulationStep(float delta) {
    QuestElement::SimulationStep(delta);
    if (isCollected()) {
        return;
    }
    const Vec3 position = body().LocalPosition();
    // The tolerance is on the squared length, so 1e-10 means within 0.00001 units.
    if (glm::dot(position - m_endPosition, position - m_endPosition) < kSamePlace) {
        std::swap(m_startPosition, m_endPosition);
    }
    body().SetLocalPosition(MoveTowards(body().LocalPosition(), m_endPosition, config().move.speed * delta));
}

float SquareEdgeMovingElement::FarthestFromStar(const QuestConfig& questConfig) const {
    // The travel is at right angles to the offset, so the ends are farthest: an offset of 0.6 and
    // a travel of 1.6 give hypot(0.6, 0.8) = 1.0.
    return std::hypot(questConfig.placing.distanceFromStar, questConfig.move.distance * 0.5f);
}

}  // namespace Tandwick
