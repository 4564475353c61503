#pragma once

#include "Engine/Scene/Template.h"

namespace Tandwick {

class ClipPlayer;
class LocalizedText;
class TutorialCounterIndicatorPoint;

enum class CounterIndicatorType { Tutorial, Practice, EventTutorial, Event };

/// Shows where a level lies in its run: a centred row of numbered points under a title.
class LevelRunIndicator : public Component {
public:
    /// Activates it. Level numbers start at 1.
    void Init(int currentLevelNumber, int totalLevels, CounterIndicatorType type, bool isNightMode);
    /// For the completion clips, which choose the moment.
    void PlayCurrentLevelCompletedAnimation();

protected:
    CounterIndicatorType Type() const { return m_type; }

    Ref<LocalizedText> m_title;
    Ref<ClipPlayer> m_animation;

private:
    void ShowTitle(bool isNightMode);

    Ref<SceneObject> m_pointsContainer;
    /// Hidden at night.
    Ref<SceneObject> m_backing;
    Template<TutorialCounterIndicatorPoint> m_singlePointTemplate;
    Template<TutorialCounterIndicatorPoint> m_singlePointDarkenedTemplate;
    /// From centre to centre.
    float m_pointsGap = 0.5f;
    Color m_darkendedColor;

    CounterIndicatorType m_type = CounterIndicatorType::Tutorial;
    Ref<TutorialCounterIndicatorPoint> m_currentLevelIndicator;

    COMPONENT(LevelRunIndicator, Component,
              (m_title, m_animation, m_pointsContainer, m_backing, m_singlePointTemplate, m_singlePointDarkenedTemplate,
               m_pointsGap, m_darkendedColor),
              (PlayCurrentLevelCompletedAnimation))
};

}  // namespace Tandwick
