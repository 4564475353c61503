#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHookVisual.h"
#include "Game/Scenes/Gameplay/Quests/QuestElement.h"

namespace Tandwick {

/// Circles its star at its distance, when the quest's placing says so, with a dotted ring that shows its way.
class RotativeQuestElement final : public QuestElement {
public:
    void Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                    const QuestConfig& questConfig) override;
    void SimulationStep(float delta) override;
    /// Across its circle round the star.
    float StrayFromPlace(const QuestConfig& questConfig) const override {
        return 2.0f * questConfig.placing.distanceFromStar;
    }

    /// The radius of the ring.
    float VisualRadius() const;
    /// Radians.
    float angle() const { return m_angle; }

private:
    /// Degrees added to the body's facing, which is away from the way it came.
    float m_lookAngleOffset = 0.0f;
    Ref<GrabbingHookVisual> m_visualForRotation;
    float m_visualOffset = 0.5f;

    float m_angle = 0.0f;
    /// Radians a second.
    float m_rotationSpeed = 0.0f;
    int m_rotationDirection = 1;

    COMPONENT(RotativeQuestElement, QuestElement, (m_lookAngleOffset, m_visualForRotation, m_visualOffset))
};

/// The radius of a ring drawn round a circling collectible.
float QuestRingRadius(float distanceFromStar, float visualOffset);

}  // namespace Tandwick
