#pragma once

#include "Game/Scenes/Gameplay/Quests/QuestElement.h"

namespace Tandwick {

/// Shuttles to and fro along the side of its star where it was placed: across above or below it, up and down beside
/// it, first towards a random end.
class SquareEdgeMovingElement final : public QuestElement {
public:
    void Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                    const QuestConfig& questConfig) override;
    void SimulationStep(float delta) override;
    float FarthestFromStar(const QuestConfig& questConfig) const override;
    /// To either end of its side.
    float StrayFromPlace(const QuestConfig& questConfig) const override { return questConfig.move.distance * 0.5f; }

private:
    /// Degrees.
    float m_horizontalRotationAngle = 90.0f;
    float m_verticalRotationAngle = 0.0f;

    /// The ends of its way, as the body's local positions.
    Vec3 m_endPosition{};
    Vec3 m_startPosition{};

    COMPONENT(SquareEdgeMovingElement, QuestElement, (m_horizontalRotationAngle, m_verticalRotationAngle))
};

}  // namespace Tandwick
