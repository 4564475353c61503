#pragma once

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Scene/Template.h"
#include "Game/Events/Quests/Config/QuestConfig.h"
#include "Game/Events/Quests/QuestElementPositionSettings.h"
#include "Game/Events/Quests/QuestReach.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"
#include "Game/Scenes/Gameplay/Quests/FruitParts.h"

namespace Tandwick {

class QuestElement;
class StarCollector;

/// Posted when a collectible of the quest is picked up. An orbiting one is picked up by no single collector.
struct OnQuestElementCollected {
    Ref<QuestElement> questElement;
    Ref<StarCollector> starCollector;
};

/// One collectible of the day's quest, placed beside a star. The first star collector that comes within its reach
/// picks it up; it then bursts into pieces and is gone. Kinds that move or live on a clock derive from it.
/// Positions are in level space, and times in simulation seconds.
class QuestElement : public Component, public ISimulationStepHandler, public IQuestReach {
public:
    virtual void Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                            const QuestConfig& questConfig);
    void SimulationStep(float delta) override;
    /// Picks it up at once.
    virtual void CheatCollect(StarCollector& collector);
    /// True while the collector is too far to pick it up.
    virtual bool CheckCollectionDistance(const StarCollector& collector) const;
    virtual void SetPaused(bool) {}
    float FarthestFromStar(const QuestConfig& questConfig) const override;
    float StarReach() const override;
    bool CanJump() const override;
    bool CanDisappear() const override;
    /// The farthest that its body ever goes from where it was placed. Nothing for a kind that keeps still.
    virtual float StrayFromPlace(const QuestConfig&) const { return 0.0f; }

    int starId() const { return m_starId; }
    const QuestConfig& config() const { return m_config; }
    Vec3 offsetDirection() const { return m_offsetDirection; }
    Vec3 starCachedPosition() const { return m_starCachedPosition; }
    /// Once it is picked up it counts no more, however many steps are left in the frame.
    bool isCollected() const { return m_isCollected; }

protected:
    void OnCreate() override;

    SceneObject& body() const { return m_elementBody ? *m_elementBody : Object(); }
    Vec2 BodyPosition() const;
    void SetBodyPosition(Vec2 position);
    /// Of the element itself, whose parent is the level's container of objects.
    Vec2 Position() const { return Object().LocalPosition2D(); }
    /// In degrees, from `from` towards `to`.
    static float AngleTowards(Vec2 from, Vec2 to);
    /// Whether a collector at this distance, in level units, picks up a body of this radius.
    static bool IsWithinReach(Vec2 body, Vec2 collector, float collectionRadius);

    void ProcessQuestElementCollection(StarCollector* collector);
    /// Spawns the particles and the pieces of the burst at the body, in the level's container of effects.
    void InstantiateFruitParts();
    void SpawnEffect(const Template<>& effect, Vec2 position) const;
    void SpawnFruitParts(Vec2 position) const;
    SceneObject* EffectsContainer() const;
    void MarkCollected() { m_isCollected = true; }

    Ref<SceneObject> m_elementBody;
    Template<FruitParts> m_fruitParts;
    Template<> m_particleGameObject;
    /// Degrees added to the pieces' facing.
    float m_partSpriteLookAngleOffset = 0.0f;
    Vec3 m_initialScale{1.0f, 1.0f, 1.0f};
    Ref<FeedbackPlayer> m_SFX_Collect;

private:
    /// Keeps beside a star that moves, where the configuration allows one.
    void Move();

    QuestConfig m_config;
    Vec3 m_offsetDirection{};
    Vec3 m_starCachedPosition{};
    int m_starId = -1;
    bool m_isCollected = false;

    COMPONENT(QuestElement, Component,
              (m_elementBody, m_fruitParts, m_particleGameObject, m_partSpriteLookAngleOffset, m_initialScale,
               m_SFX_Collect))
};

}  // namespace Tandwick
