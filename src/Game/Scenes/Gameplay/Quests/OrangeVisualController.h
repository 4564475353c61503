#pragma once

#include <set>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/Quests/QuestElementVisualController.h"

namespace Tandwick {

/// An orange eaten away stage by stage: the whole fruit at first, then only what is left of it.
class OrangeVisualController final : public QuestElementVisualController {
public:
    int TotalSections() const override { return static_cast<int>(m_visualProgressStep.size()); }
    void ProcessSection(int currentSectionIndex) override;
    void SetVisualsActive(bool hideVisuals) override;
    void AnimateActivation() override;
    void AnimateVanishing() override;

private:
    Ref<SceneObject> m_root;
    /// From the last bite to the whole fruit.
    std::vector<Ref<SpriteRenderer>> m_visualProgressStep;
    Ref<FeedbackPlayer> m_scaleFeedback;
    Ref<FeedbackPlayer> m_vanishingPartSFX;
    Template<> m_bubbleParticles;
    bool m_enableVanishingSound = false;

    std::set<int> m_processedSections;

    COMPONENT(OrangeVisualController, QuestElementVisualController,
              (m_root, m_visualProgressStep, m_scaleFeedback, m_vanishingPartSFX, m_bubbleParticles,
               m_enableVanishingSound))
};

}  // namespace Tandwick
