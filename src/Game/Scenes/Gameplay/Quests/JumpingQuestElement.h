#pragma once

#include "Engine/Core/Signal.h"
#include "Game/Scenes/Gameplay/Quests/QuestElement.h"
#include "Game/Scenes/Gameplay/Quests/QuestElementVisualController.h"

namespace Tandwick {

/// Shows itself piece by piece, loses a piece each lifetime of one, and when the last is gone raises its lifetime's
/// end, at which the level moves it to another star.
class JumpingQuestElement final : public QuestElement {
public:
    void Initialize(int starId, Vec3 cachedStarPosition, const QuestElementPositionSetting& positionSetting,
                    const QuestConfig& questConfig) override;
    void SimulationStep(float delta) override;
    /// Shows the pieces; its life waits for them.
    void AnimateActivation();

    bool isAlive() const { return m_isAlive; }

    /// Raised once.
    Signal<JumpingQuestElement&> OnLifetimeEnd;

private:
    Ref<QuestElementVisualController> m_visualController;

    float m_countdownOffset = 0.0f;
    float m_activationTimeLeft = 0.0f;
    float m_lifetimeOfSection = 0.0f;
    float m_timeLeft = 0.0f;
    bool m_isAlive = false;

    COMPONENT(JumpingQuestElement, QuestElement, (m_visualController))
};

/// The piece of a clock that a collectible is in: n - 1 at first, 0 last, and -1 when the time is up.
int QuestSectionIndex(float timeLeft, float lifetimeOfSection);

}  // namespace Tandwick
