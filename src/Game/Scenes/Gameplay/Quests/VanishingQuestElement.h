#pragma once

#include "Engine/Core/Signal.h"
#include "Game/Scenes/Gameplay/Quests/QuestElement.h"
#include "Game/Scenes/Gameplay/Quests/QuestElementVisualController.h"

namespace Tandwick {

/// Shows up, at once or after a delay, loses its pieces over its life and then vanishes for good. Until it has shown
/// up, and once it has vanished, it cannot be picked up.
class VanishingQuestElement final : public QuestElement {
public:
    /// Without pieces to show, it lives this long.
    static constexpr float kLifetimeWithoutVisuals = 3.0f;

    void Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                    const QuestConfig& questConfig) override;
    void SimulationStep(float delta) override;
    void CheatCollect(StarCollector& collector) override;
    void AnimateAppear();
    void AnimateVanishing();

    bool isAlive() const { return m_isAlive; }
    bool hasAppeared() const { return m_isAppear || m_appearCooldown <= 0.0f; }

    /// Raised once.
    Signal<VanishingQuestElement&> OnLifetimeEnd;

private:
    void Appear();

    Ref<QuestElementVisualController> m_visualController;
    Ref<FeedbackPlayer> m_vanishingSound;
    bool m_enableVanishingSound = true;

    float m_appearCooldown = 0.0f;
    bool m_isAlive = false;
    bool m_isAppear = false;
    float m_countdownOffset = 0.0f;
    float m_lifetimeOfSection = 0.0f;
    float m_timeLeft = 0.0f;

    COMPONENT(VanishingQuestElement, QuestElement, (m_visualController, m_vanishingSound, m_enableVanishingSound))
};

}  // namespace Tandwick
