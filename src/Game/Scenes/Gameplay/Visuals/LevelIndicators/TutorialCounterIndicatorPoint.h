#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class FeedbackPlayer;
class Text;

/// One level in a row of them: done, being played, or still to come.
class TutorialCounterIndicatorPoint final : public Component {
public:
    void Init(int levelNumber, int currentLevelNumber, bool isLast, bool hideNumber);
    void PlayLevelCompletedAnimation();

private:
    Ref<Text> m_levelNumber;
    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_currentCompletedClip;
    Asset<Clip> m_completedIdleClip;
    Asset<Clip> m_currentIdleClip;
    Asset<Clip> m_futureIdleClip;
    /// Leads to the next point.
    Ref<SceneObject> m_connector;
    Ref<FeedbackPlayer> m_soundEffects;

    COMPONENT(TutorialCounterIndicatorPoint, Component,
              (m_levelNumber, m_animation, m_currentCompletedClip, m_completedIdleClip, m_currentIdleClip,
               m_futureIdleClip, m_connector, m_soundEffects))
};

}  // namespace Tandwick
