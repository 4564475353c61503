/*
 * Picks a collectible up when a star collector comes within reach, and until then keeps it beside
 * its star. Initialize has to run first, since the steps read the star id and the configuration
 * that it stores. A step tests the collectors before it moves the element, and m_isCollected stops
 * further work once one of them fits. The pickup then posts its event, spawns the burst and
 * destroys the object. Where m_elementBody is set, the element stands on the star and the body is
 * offset from it; otherwise the element itself is offset.
 */
#include "Game/Scenes/Gameplay/Quests/QuestElement.h"

#include <cmath>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Quests/FruitParts.h"
#include "Game/Scenes/Gameplay/Quests/IDisappearQuestElement.h"
#include "Game/Scenes/Gameplay/Quests/JumpingQuestElement.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestElement);
REGISTER_STEP(QuestElement);
REGISTER_PAUSE(QuestElement);

void QuestElement::OnCreate() {
    ObjectTracker::Track(*this, typeid(QuestElement));
}

void QuestElement::Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                              const QuestConfig& questConfig) {
    m_starId = starId;
    m_config = questConfig;
    m_offsetDirection = positionSetting.offsetDirection;
    m_starCachedPosition = cachedStarPosition;
    // The element must stand on the star before the body is placed, as SetBodyPosition subtracts
    // the element's position. With the star at (2, 1) and an initial position of (2, 1.5), a
    // separate body gets the local position (0, 0.5); without one the element itself moves on to
    // (2, 1.5).
    Object().SetLocalPosition(Vec2(cachedStarPosition));
    SetBodyPosition(Vec2(positionSetting.initialPosition));
}

void QuestElement::SimulationStep(float) {
    if (m_isCollected) {
        return;
    }
    for (StarCollector& collector : ObjectTracker::Get<StarCollector>()) {
        if (!CheckCollectionDistance(collector)) {
            ProcessQuestElementCollection(&collector);
            return;
        }
    }
    Move();
}

void QuestElement::CheatCollect(StarCollector& collector) {
    if (!m_isCollected) {
        ProcessQuestElementCollection(&collector);
    }
}

bool QuestElement::CheckCollectionDistance(const StarCollector& collector) const {
    return !IsWithinReach(BodyPosition(), collector.LocalPosition(), m_config.placing.collectionRadius);
}

float QuestElement::FarthestFromStar(const QuestConfig& questConfig) const {
    return questConfig.placing.distanceFromStar;
}

float QuestElement::StarReach() const {
    return Template<Star>("Elements/Star")->collectRadius();
}

// Goes by the runtime type, so it can be asked before Initialize.
bool QuestElement::CanJump() const {
    return dynamic_cast<const JumpingQuestElement*>(this) != nullptr;
}

bool QuestElement::CanDisappear() const {
    return dynamic_cast<const IDisappearQuestElement*>(this) != nullptr;
}

Vec2 QuestElement::BodyPosition() const {
    const SceneObject* ownBody = m_elementBody.Get();
    return ownBody ? Position() + Vec2(ownBody->LocalPosition()) : Position();
}

void QuestElement::SetBodyPosition(Vec2 position) {
    if (m_elementBody) {
        m_elementBody->SetLocalPosition(position - Position());
    } else {
        Object().SetLocalPosition(position);
    }
}

float QuestElement::AngleTowards(Vec2 from, Vec2 to) {
    const Vec2 delta = to - from;
    return std::atan2(delta.y, delta.x) * kRadToDeg;
}

bool QuestElement::IsWithinReach(Vec2 body, Vec2 collector, float collectionRadius) {
    return Distance(body, collector) <= collectionRadius + kCollectorRadius;
}

void QuestElement::ProcessQuestElementCollection(StarCollector* collector) {
    // Set before the event goes out, so that a listener already sees the element as collected.
    // Destroy comes last because the event refers to this element and the burst reads the body's
    // position and angle.
    m_isCollected = true;
    EventBus::Post(OnQuestElementCollected{this, collector});
    InstantiateFruitParts();
    if (m_SFX_Collect) {
        m_SFX_Collect->Play();
    }
    Object().Destroy();
}

void QuestElement::Move() {
    if (!m_config.placing.movingStarsAllowed) {
        return;
    }
    for (const Star& star : ObjectTracker::Get<Star>()) {
        if (star.starId == m_starId) {
            m_starCachedPosition = star.Object().LocalPosition();
            // A body of its own keeps its place beside the element, which stands on the star.
            const Vec3 offset = m_elementBody ? Vec3() : m_offsetDirection * m_config.placing.distanceFromStar;
            // For a star at (3, 1), direction (0, 1, 0) and distance 0.5, the element goes to (3,
            // 1.5), or to (3, 1) if it has a separate body.
            Object().SetLocalPosition(Vec2(m_starCachedPosition + offset));
            return;
        }
    }
}

void QuestElement::InstantiateFruitParts() {
    const Vec2 position = BodyPosition();
    SpawnEffect(m_particleGameObject, position);
    if (m_config.useCustomPartsTemplate) {
        // The flag alone turns the standard pieces off: with it set and no template given, only
        // the particles are spawned.
        if (m_config.partsTemplate) {
            SpawnEffect(m_config.partsTemplate, position);
        }
        return;
    }
    SpawnFruitParts(position);
}

void QuestElement::SpawnEffect(const Template<>& effect, Vec2 position) const {
    if (!effect) {
        return;
    }
    SceneObject& spawned = effect.Instantiate(EffectsContainer());
    spawned.SetLocalPosition(position);
    spawned.SetLocalAngle(body().LocalAngle());
    if (const Ref<FruitParts> parts = spawned.Get<FruitParts>()) {
        parts->SetLookAtPosition(Vec3(position, 0.0f), m_partSpriteLookAngleOffset);
    }
}

void QuestElement::SpawnFruitParts(Vec2 position) const {
    if (!m_fruitParts || !m_config.partSprite) {
        return;
    }
    FruitParts& parts = m_fruitParts.Instantiate(EffectsContainer());
    parts.Object().SetLocalPosition(position);
    parts.SetFruitSprites(m_config.partSprite, Vec3(position, 0.0f), m_initialScale, m_partSpriteLookAngleOffset);
}

SceneObject* QuestElement::EffectsContainer() const {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    return level ? &level->effectsContainer() : nullptr;
}

}  // namespace Tandwick
