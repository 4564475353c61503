/*
 * Moves several bodies along their own ellipses round the element and lets each be collected
 * separately. Initialize sets up an angle and a collected flag for every body, and both lists
 * share the index of the body list. A step first tests the bodies where they were last placed,
 * then advances the remaining ones. Once all are taken, the following step reports the whole
 * element as collected and destroys it.
 */
#include "Game/Scenes/Gameplay/Quests/OrbitingQuestElement.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(OrbitingQuestElement);

namespace {

/// A point of the orbit's plane, as a local position.
Vec3 OnPlane(OrbitPlane plane, Vec2 point) {
    switch (plane) {
        case OrbitPlane::XY:
            return {point.x, point.y, 0.0f};
        case OrbitPlane::XZ:
            return {point.x, 0.0f, point.y};
        case OrbitPlane::YZ:
            return {0.0f, point.x, point.y};
    }
    // Reached only by a value outside the three planes.
    return {};
}

Vec3 OrbitCentre(const OrbitSettings& orbit) {
    return OnPlane(orbit.orbitPlane, orbit.orbitCenterOffset);
}

}  // namespace

// An upper bound that holds for any rotation of the ellipse: radii 2 and 1 with an offset of (3,
// 4) give 2 + 5 = 7.
float OrbitSettings::Extent() const {
    return std::max(orbitRadiusX, orbitRadiusY) + Length(orbitCenterOffset);
}

// Turns anticlockwise with y up, so (1, 0) by 90 degrees becomes (0, 1).
Vec2 OrbitingQuestElement::Rotate2D(Vec2 point, float angleDeg) {
    const float angle = angleDeg * kDegToRad;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

// The angle is the ellipse's parameter, which differs from the direction seen from the centre when
// the radii differ. The ellipse is rotated before the offset is added, so the rotation does not
// swing the centre. Radii 2 and 1 at angle 90 give (0, 1), and a rotation of 90 makes that (-1,
// 0).
Vec3 OrbitingQuestElement::GetOrbitPoint(float angleDeg, const OrbitSettings& orbit) {
    const float a = angleDeg * kDegToRad;
    const Vec2 onEllipse =
        Rotate2D({orbit.orbitRadiusX * std::cos(a), orbit.orbitRadiusY * std::sin(a)}, orbit.orbitRotation);
    return OrbitCentre(orbit) + OnPlane(orbit.orbitPlane, onEllipse);
}

OrbitSettings OrbitingQuestElement::GetOrbitSettings(int index) const {
    // An index out of range yields default settings instead of reading past the list.
    if (index < 0 || index >= static_cast<int>(m_orbitingBodies.size())) {
        return {};
    }
    return m_orbitingBodies[index].orbitSetting;
}

void OrbitingQuestElement::Initialize(int starId, Vec3 cachedStarPosition,
                                      const QuestElementPositionSetting& positionSetting,
                                      const QuestConfig& questConfig) {
    QuestElement::Initialize(starId, cachedStarPosition, positionSetting, questConfig);
    m_orbitAngles.clear();
    for (const OrbitingBody& each : m_orbitingBodies) {
        m_orbitAngles.push_back(each.orbitSetting.orbitAngleOffset);
    }
    m_bodyCollected.assign(m_orbitingBodies.size(), false);
    // Needs the angles filled above, as it reads one for each body.
    UpdatePositions();
}

float OrbitingQuestElement::FarthestFromStar(const QuestConfig& questConfig) const {
    float farthest = 0.0f;
    for (const OrbitingBody& each : m_orbitingBodies) {
        farthest = std::max(farthest, each.orbitSetting.Extent());
    }
    return questConfig.placing.distanceFromStar + farthest;
}

void OrbitingQuestElement::SimulationStep(float delta) {
    if (m_collectionEventSent) {
        return;
    }
    // Taken before the checks, so the step that collects the last body still ends normally and the
    // finish comes one step later. An empty list counts as all collected and finishes at the first
    // step.
    const bool wasAllCollected = std::ranges::all_of(m_bodyCollected, std::identity{});
    for (int index = 0; index < static_cast<int>(m_orbitingBodies.size()); ++index) {
        CheckBodyCollection(index);
    }
    if (!wasAllCollected) {
        for (int index = 0; index < static_cast<int>(m_orbitingBodies.size()); ++index) {
            if (!IsBodyCollected(index)) {
                // Collected bodies keep their angle. The sum is not wrapped, as sine and cosine
                // repeat, and a negative speed runs the orbit backwards.
                m_orbitAngles[index] += GetOrbitSettings(index).orbitSpeed * delta;
            }
        }
        UpdatePositions();
        return;
    }
    FinishCollection();
}

void OrbitingQuestElement::UpdatePositions() {
    for (std::size_t index = 0; index < m_orbitingBodies.size(); ++index) {
        const OrbitingBody& each = m_orbitingBodies[index];
        if (each.elementBody) {
            each.elementBody->SetLocalPosition(GetOrbitPoint(m_orbitAngles[index], each.orbitSetting));
        }
    }
    // If the facing is not shown now, OnPrepareDraw does it when it is owed.
    if (m_facing.ShowsNow()) {
        FaceCentres();
    }
}

void OrbitingQuestElement::OnPrepareDraw() {
    if (m_facing.Owed()) {
        FaceCentres();
    }
}

void OrbitingQuestElement::FaceCentres() {
    for (const OrbitingBody& each : m_orbitingBodies) {
        if (!each.elementBody || !each.orbitSetting.lookAtCenter) {
            continue;
        }
        // The orbit's centre is relative to the element, so the element's position is added before
        // the two points are compared.
        const Vec2 centre(Vec3(Position(), 0.0f) + OrbitCentre(each.orbitSetting));
        const Vec2 bodyPosition = Position() + Vec2(each.elementBody->LocalPosition());
        each.elementBody->SetLocalAngle(AngleTowards(bodyPosition, centre) + each.orbitSetting.lookAngleOffset);
    }
}

void OrbitingQuestElement::CheckBodyCollection(int index) {
    if (index < 0 || index >= static_cast<int>(m_orbitingBodies.size()) || IsBodyCollected(index)) {
        return;
    }
    const Ref<SceneObject>& body = m_orbitingBodies[index].elementBody;
    if (!body) {
        return;
    }
    const Vec2 position = Position() + Vec2(body->LocalPosition());
    for (const StarCollector& collector : ObjectTracker::Get<StarCollector>()) {
        if (!IsWithinReach(position, collector.LocalPosition(), config().placing.collectionRadius)) {
            continue;
        }
        if (m_SFX_PartCollect) {
            m_SFX_PartCollect->Play();
        }
        // Set before the count below, so that the last body finds none left. With three bodies the
        // first two spawn the ordinary effect and the third the final one.
        m_bodyCollected[index] = true;
        body->SetActive(false);
        // Kept for FinishCollection, which bursts the fruit where the last body was taken.
        m_lastCollectedBodyPos = Vec3(position, 0.0f);
        const bool someLeft = !std::ranges::all_of(m_bodyCollected, std::identity{});
        if (m_particleGameObject && someLeft) {
            SpawnEffect(m_particleGameObject, position);
        } else if (!someLeft && m_lastParticleGameObject) {
            SpawnEffect(m_lastParticleGameObject, position);
        }
        // The first collector in reach takes the body, and stopping here keeps a second one from
        // repeating the sound and effect.
        return;
    }
}

void OrbitingQuestElement::FinishCollection() {
    // Makes later steps return at once, so the event is posted a single time.
    m_collectionEventSent = true;
    MarkCollected();
    if (m_SFX_Collect) {
        m_SFX_Collect->Play();
    }
    SpawnFruitParts(Vec2(m_lastCollectedBodyPos));
    EventBus::Post(OnQuestElementCollected{this, nullptr});
    // Comes last because the event carries a pointer to this element.
    Object().Destroy();
}

}  // namespace Tandwick
