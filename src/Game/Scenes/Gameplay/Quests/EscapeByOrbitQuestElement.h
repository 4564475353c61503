#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHookVisual.h"
#include "Game/Scenes/Gameplay/Quests/QuestElement.h"

namespace Tandwick {

/// Circles its star, and once the candy comes near, hurries round to the far side of it.
class EscapeByOrbitQuestElement final : public QuestElement {
public:
    void Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                    const QuestConfig& questConfig) override;
    void SimulationStep(float delta) override;
    /// Across its circle round the star.
    float StrayFromPlace(const QuestConfig& questConfig) const override {
        return 2.0f * questConfig.placing.distanceFromStar;
    }

    /// Radians.
    float currentAngle() const { return m_currentAngle; }

private:
    void EscapeFromCandy(float delta);
    void PlaceBody();

    Ref<GrabbingHookVisual> m_visualForRotation;
    float m_visualOffset = 0.5f;
    /// The share of the way to the far side that it makes each second, and its speed in radians a second when the
    /// candy is right on it.
    float m_orbitSpeed = 2.0f;
    /// Degrees.
    float m_lookAngleOffset = -90.0f;
    /// Level units from the element.
    float m_escapeActivationDistance = 4.0f;

    float m_currentAngle = 0.0f;

    COMPONENT(EscapeByOrbitQuestElement, QuestElement,
              (m_visualForRotation, m_visualOffset, m_orbitSpeed, m_lookAngleOffset, m_escapeActivationDistance))
};

}  // namespace Tandwick
