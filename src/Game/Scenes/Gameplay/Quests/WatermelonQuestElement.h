#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/Tween.h"
#include "Game/Scenes/Gameplay/Quests/IDisappearQuestElement.h"
#include "Game/Scenes/Gameplay/Quests/QuestElement.h"

namespace Tandwick {

/// Grows in, pulses and wobbles a few times, shrinks away and comes back: in place, or beside the next star of the
/// level's round. Its reach shrinks with it as it pulses, and while it is away nothing can pick it up.
class WatermelonQuestElement final : public QuestElement, public IDisappearQuestElement {
public:
    void Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                    const QuestConfig& questConfig) override;
    void SimulationStep(float delta) override;
    bool CheckCollectionDistance(const StarCollector& collector) const override;
    void SetPaused(bool value) override;

    SceneObject& elementRoot() override { return Object(); }
    int elementStarId() const override { return starId(); }
    Vec3 starCachedPosition() const override { return QuestElement::starCachedPosition(); }
    const QuestConfig& elementConfig() const override { return config(); }

    bool isShown() const { return m_isAppear; }
    float currentCollectRadius() const { return m_currentCollectRadius; }

    /// Starts a pulse at once, as its appearance does.
    void PlayPulse();

private:
    void OnDestroy() override;
    Task<> Appear();
    void ShrinkAway();

    int m_pulseCount = 3;
    Ref<SceneObject> m_pulseVisual;
    float m_scaleDuration = 0.9f;
    float m_pulseScale = 0.8f;
    Ease m_outCurve = Ease::OutQuad;
    Ease m_inCurve = Ease::InOutSine;
    LoopType m_loopType = LoopType::Restart;
    float m_rotationDuration = 0.5f;
    /// Degrees.
    float m_rotationAngle = 10.0f;
    Ease m_rotationCurve = Ease::InOutSine;
    int m_rotationLoops = 3;
    LoopType m_rotationLoopType = LoopType::Yoyo;

    float m_appearCooldown = 0.0f;
    bool m_isAppear = false;
    float m_currentCollectRadius = 0.0f;
    Tween m_rotationSequence;
    Tween m_sequence;
    float m_timeLeft = 0.0f;

    COMPONENT(WatermelonQuestElement, QuestElement,
              (m_pulseCount, m_pulseVisual, m_scaleDuration, m_pulseScale, m_outCurve, m_inCurve, m_loopType,
               m_rotationDuration, m_rotationAngle, m_rotationCurve, m_rotationLoops, m_rotationLoopType))
};

}  // namespace Tandwick
