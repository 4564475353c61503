#pragma once

#include <set>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/Quests/QuestElementVisualController.h"

namespace Tandwick {

/// A bunch of grapes that grow in one by one and pop one by one, the leaf going with the last.
class GrapeVisualController final : public QuestElementVisualController {
public:
    int TotalSections() const override { return static_cast<int>(m_visualProgressStep.size()); }
    void ProcessSection(int currentSectionIndex) override;
    void SetVisualsActive(bool hideVisuals) override;
    void AnimateActivation() override;
    float ActivationDuration() const override { return m_visualActivationOffset * static_cast<float>(TotalSections()); }

private:
    Task<> Activate();
    Task<> Pop(int index);

    /// One for each grape.
    std::vector<Ref<SpriteRenderer>> m_visualProgressStep;
    Ref<SceneObject> m_leafElement;
    Template<> m_bubbleParticles;
    /// Seconds between two grapes.
    float m_visualActivationOffset = 0.1f;
    Vec3 m_scaleTo{1.5f, 1.5f, 0.0f};
    float m_scaleDuration = 0.2f;

    std::set<int> m_processedSections;
    bool m_isActivationInProgress = false;

    COMPONENT(GrapeVisualController, QuestElementVisualController,
              (m_visualProgressStep, m_leafElement, m_bubbleParticles, m_visualActivationOffset, m_scaleTo,
               m_scaleDuration))
};

}  // namespace Tandwick
