#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Skeleton;

/// The burst behind a holiday that is still to come.
class CalendarBigBonusHighlight final : public Component {
public:
    void SetVisible(bool isVisible);
    /// Shows it after so many seconds.
    void AnimateAppearance(float delay);

private:
    void OnCreate() override;
    Task<> AnimateAppearanceRoutine(float delay);

    Ref<SceneObject> m_visualsContainer;
    Ref<Skeleton> m_skeleton;
    std::string m_animationAppearanceName;
    /// May be missing.
    Ref<FeedbackPlayer> m_soundEffects;

    TaskHandle m_appearance;

    COMPONENT(CalendarBigBonusHighlight, Component,
              (m_visualsContainer, m_skeleton, m_animationAppearanceName, m_soundEffects))
};

}  // namespace Tandwick
