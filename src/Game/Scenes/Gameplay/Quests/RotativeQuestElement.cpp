/*
 * Moves a collectible round its star if its placing is of the rotation type. Initialize takes the
 * starting angle and direction from the position setting and the speed from the config; each
 * simulation step then advances the angle and sets the body from it.
 */
#include "Game/Scenes/Gameplay/Quests/RotativeQuestElement.h"

#include <cmath>

#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHookVisual.h"

namespace Tandwick {

REGISTER_COMPONENT(RotativeQuestElement);

float QuestRingRadius(float distanceFromStar, float visualOffset) {
    return std::max(distanceFromStar + visualOffset, 0.5f);
}

void RotativeQuestElement::Initialize(int starId, Vec3 cachedStarPosition,
                                      const QuestElementPositionSetting& positionSetting,
                                      const QuestConfig& questConfig) {
    QuestElement::Initialize(starId, cachedStarPosition, positionSetting, questConfig);
    m_angle = positionSetting.initialAngle;
    m_rotationDirection = positionSetting.rotationDirection;
    m_rotationSpeed = questConfig.rotation.rotationSpeed;
    if (m_visualForRotation) {
        m_visualForRotation->SetRadius(VisualRadius());
        m_visualForRotation->Object().SetActive(true);
    }
}

void RotativeQuestElement::SimulationStep(float delta) {
    QuestElement::SimulationStep(delta);
    if (isCollected() || config().placing.type != QuestElementPlacingType::Rotation) {
        return;
    }
    m_angle += m_rotationSpeed * static_cast<float>(m_rotationDirection) * delta;
    // Read before the move, as the facing is worked out from the old place and the star's.
    const Vec2 before = BodyPosition();
    SetBodyPosition(Position() + Vec2(std::cos(m_angle), std::sin(m_angle)) * config().placing.distanceFromStar);
    body().SetLocalAngle(AngleTowards(before, Position()) + m_lookAngleOffset);
}

float RotativeQuestElement::VisualRadius() const {
    return QuestRingRadius(config().placing.distanceFromStar, m_visualOffset);
}

}  // namespace Tandwick
