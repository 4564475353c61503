#pragma once

#include "Engine/Graphics/Unshown.h"
#include "Game/Scenes/Gameplay/Quests/QuestElement.h"

namespace Tandwick {

/// The plane that an orbit lies in.
enum class OrbitPlane { XY, XZ, YZ };
BOOST_DESCRIBE_ENUM(OrbitPlane, XY, XZ, YZ)

/// An ellipse, turned and shifted, and how a body goes round it. Angles are in degrees.
struct OrbitSettings {
    /// Degrees a second.
    float orbitSpeed = 90.0f;
    float orbitRadiusX = 1.5f;
    float orbitRadiusY = 0.8f;
    float orbitRotation = 30.0f;
    Vec2 orbitCenterOffset{0.1f, 0.0f};
    float orbitAngleOffset = 0.0f;
    OrbitPlane orbitPlane = OrbitPlane::XY;
    bool lookAtCenter = true;
    float lookAngleOffset = 0.0f;

    /// The farthest that a body gets from the element.
    float Extent() const;

    RECORD(OrbitSettings, (orbitSpeed, orbitRadiusX, orbitRadiusY, orbitRotation, orbitCenterOffset, orbitAngleOffset,
                           orbitPlane, lookAtCenter, lookAngleOffset))
};

/// One body and its orbit.
struct OrbitingBody {
    Ref<SceneObject> elementBody;
    OrbitSettings orbitSetting;

    RECORD(OrbitingBody, (elementBody, orbitSetting))
};

/// Several bodies that circle the element on their own orbits and are picked up one by one. Only the last counts, as
/// the whole collectible, one step after it was taken. It stands still when its star moves.
class OrbitingQuestElement final : public QuestElement {
public:
    void Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                    const QuestConfig& questConfig) override;
    void SimulationStep(float delta) override;
    float FarthestFromStar(const QuestConfig& questConfig) const override;
    /// Its bodies circle the star, beside which it was placed.
    float StrayFromPlace(const QuestConfig& questConfig) const override {
        return FarthestFromStar(questConfig) + questConfig.placing.distanceFromStar;
    }

    /// A point turned counter-clockwise, as an orbit is.
    static Vec2 Rotate2D(Vec2 point, float angleDeg);
    /// Where on its orbit a body is at this angle, as its local position.
    static Vec3 GetOrbitPoint(float angleDeg, const OrbitSettings& orbit);
    /// A default orbit for a body that has none.
    OrbitSettings GetOrbitSettings(int index) const;
    bool IsBodyCollected(int index) const { return m_bodyCollected.at(index); }

private:
    void OnPrepareDraw() override;

    void UpdatePositions();
    /// Turns the bodies that look at the centres of their orbits towards them.
    void FaceCentres();
    void CheckBodyCollection(int index);
    void FinishCollection();

    Ref<FeedbackPlayer> m_SFX_PartCollect;
    /// In place of the particles when the last body is taken.
    Template<> m_lastParticleGameObject;
    std::vector<OrbitingBody> m_orbitingBodies;

    std::vector<bool> m_bodyCollected;
    bool m_collectionEventSent = false;
    Vec3 m_lastCollectedBodyPos{};
    /// Degrees.
    std::vector<float> m_orbitAngles;
    /// Where frames are not drawn, the bodies turn only for a picture: nothing else looks at how they are turned.
    Unshown m_facing;

    COMPONENT(OrbitingQuestElement, QuestElement, (m_SFX_PartCollect, m_lastParticleGameObject, m_orbitingBodies))
};

}  // namespace Tandwick
