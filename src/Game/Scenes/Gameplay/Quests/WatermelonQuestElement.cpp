/*
 * Cycles a collectible between shown and hidden until it is collected. SimulationStep drives the
 * cycle with two timers: the cooldown leads to Appear, and the time left leads to ShrinkAway,
 * which sets the cooldown again. Tweens handle the looks and the pulsing reach, while m_isAppear
 * decides which timer runs and whether the element can be taken.
 */
#include "Game/Scenes/Gameplay/Quests/WatermelonQuestElement.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Tasks/Wait.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"

namespace Tandwick {

REGISTER_COMPONENT(WatermelonQuestElement);

void WatermelonQuestElement::Initialize(int starId, Vec3 cachedStarPosition,
                                        const QuestElementPositionSetting& positionSetting,
                                        const QuestConfig& questConfig) {
    QuestElement::Initialize(starId, cachedStarPosition, positionSetting, questConfig);
    m_pulseVisual->SetLocalScale(Vec3(0.0f));
    m_timeLeft = questConfig.vanish.lifetimeOfEachElement * static_cast<float>(m_pulseCount);
    m_appearCooldown = questConfig.vanish.appearDelay;
}

void WatermelonQuestElement::SimulationStep(float delta) {
    QuestElement::SimulationStep(delta);
    if (isCollected()) {
        return;
    }
    if (m_appearCooldown <= 0.0f && !m_isAppear) {
        // Appear raises m_isAppear before its first wait, so later steps do not start it again.
        RunUntilDestroyed(Appear());
    } else if (m_appearCooldown > 0.0f && !m_isAppear) {
        m_appearCooldown -= delta;
    } else {
        if (m_timeLeft <= 0.0f && m_isAppear) {
            ShrinkAway();
        }
        m_timeLeft -= delta;
    }
}

bool WatermelonQuestElement::CheckCollectionDistance(const StarCollector& collector) const {
    // True means out of reach: the element is hidden, or the collector is outside the current
    // radius.
    return !m_isAppear || !IsWithinReach(BodyPosition(), collector.LocalPosition(), m_currentCollectRadius);
}

Task<> WatermelonQuestElement::Appear() {
    m_isAppear = true;
    m_currentCollectRadius = config().placing.collectionRadius;
    // The life starts with the growth, so growing uses some of it up: 2 seconds for each of three
    // pulses give 6 in all, 0.9 of them spent growing.
    m_timeLeft = config().vanish.lifetimeOfEachElement * static_cast<float>(m_pulseCount);
    m_sequence.Kill();
    m_sequence = Tweens::Scale(m_pulseVisual, Vec3(1.0f), m_scaleDuration).SetEase(m_outCurve);
    co_await Seconds(m_scaleDuration);
    PlayPulse();
}

void WatermelonQuestElement::PlayPulse() {
    m_sequence.Kill();
    const float radius = config().placing.collectionRadius;
    m_currentCollectRadius = radius;
    const auto setRadius = [this](float value) { m_currentCollectRadius = value; };
    // Each loop shrinks and grows back, 1.8 seconds with a duration of 0.9. The reach shrinks
    // along with the picture, say from 1.0 to 0.8, but the inserted callback restores it in full
    // as soon as the growth begins.
    m_sequence =
        Tweens::Sequence(*this)
            .AppendCallback([this] { m_pulseVisual->SetLocalScale(Vec3(1.0f)); })
            .Append(Tweens::Scale(m_pulseVisual, Vec3(m_pulseScale), m_scaleDuration).SetEase(m_inCurve))
            .Join(Tweens::Value(*this, radius, radius * m_pulseScale, m_scaleDuration, setRadius).SetEase(m_inCurve))
            .InsertCallback(m_scaleDuration, [this, radius] { m_currentCollectRadius = radius; })
            .Append(Tweens::Scale(m_pulseVisual, Vec3(1.0f), m_scaleDuration).SetEase(m_outCurve))
            .SetLoops(m_pulseCount, m_loopType);
    m_rotationSequence.Kill();
    const auto resetTurn = [this] { m_pulseVisual->SetLocalAngle(0.0f); };
    m_rotationSequence =
        Tweens::Sequence(*this)
            .AppendCallback(resetTurn)
            .Append(Tweens::Rotate(m_pulseVisual, m_rotationAngle, m_rotationDuration).SetEase(m_rotationCurve))
            .Append(Tweens::Rotate(m_pulseVisual, -m_rotationAngle, m_rotationDuration).SetEase(m_rotationCurve))
            .SetLoops(m_rotationLoops, m_rotationLoopType)
            .OnComplete(resetTurn);
}

void WatermelonQuestElement::ShrinkAway() {
    // Lowered at once, so the element cannot be taken while it is still shrinking. The delay
    // before it comes back also runs from here, not from the end of the tween.
    m_isAppear = false;
    m_appearCooldown = config().vanish.appearDelay;
    m_sequence.Kill();
    m_rotationSequence.Kill();
    m_sequence = Tweens::Scale(m_pulseVisual, Vec3(0.0f), m_scaleDuration).SetEase(m_outCurve);
    if (config().vanish.appearOnRandomStar) {
        m_sequence.OnComplete([this] { OnDisappear.Emit(*this); });
    }
}

void WatermelonQuestElement::SetPaused(bool value) {
    // The pulse tween speaks for both. Only tweens are held here; the timers go on with each
    // simulation step.
    if (!m_sequence.IsActive()) {
        return;
    }
    if (value) {
        m_sequence.Pause();
        m_rotationSequence.Pause();
    } else if (!m_sequence.IsPlaying()) {
        m_sequence.Play();
        m_rotationSequence.Play();
    }
}

void WatermelonQuestElement::OnDestroy() {
    m_sequence.Kill();
}

}  // namespace Tandwick
