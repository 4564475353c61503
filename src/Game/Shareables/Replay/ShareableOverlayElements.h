#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Shareables/Replay/ReplayTimeline.h"

namespace Tandwick {

class CandyPathVisual;
class LocalizedTextWithArguments;
class ResultScreenBouncer;
class ResultScreenGlumph;
class Text;

/// Replays a recording over the level's picture. Its object's space is level space.
class ShareableOverlayElements final : public Component {
public:
    Signal<> onAnimationFinished;

    /// Builds the replay, which then waits to be started.
    void ShowOverlayElements(std::shared_ptr<const ShareableInfo> info);
    void StartReplayAnimation() { m_animationStarted = true; }
    void FinishAnimation();
    void ResetAnimation();

    SceneObject& pathsContainer() const { return *m_pathsContainer; }

private:
    void OnUpdate() override;

    void ShowCounter();
    void BuildFigures();
    void BuildPaths();
    void BuildMarks();
    void ShowMarksBefore(float time);
    void Cheer();

    Ref<SceneObject> m_figuresContainer;
    Ref<SceneObject> m_pathsContainer;
    Ref<SceneObject> m_marksContainer;
    Vec2 m_starMarkOffset{};
    Template<CandyPathVisual> m_candyPathTemplate;
    Template<> m_crossTemplate;
    Template<> m_checkMarkTemplate;
    Template<ResultScreenGlumph> m_glumphTemplate;
    Template<ResultScreenBouncer> m_bouncerTemplate;
    Template<> m_waterTemplate;
    Ref<Text> m_starsCounter;
    Ref<LocalizedTextWithArguments> m_attemptsCounter;
    Ref<SceneObject> m_allStarsVisuals;
    Ref<SceneObject> m_notAllStarsVisuals;
    bool m_drawCandyPath = true;
    /// Without it everything is shown finished.
    bool m_showAnimation = true;
    /// The slowest speed. A long play runs faster, to fit into the longest duration.
    float m_animationSpeedMultiplier = 1.0f;
    float m_maxAnimationDuration = 6.0f;
    float m_firstCrossAppearDelay = 1.0f;
    float m_nextCrossAppearDelay = 0.3f;

    std::shared_ptr<const ShareableInfo> m_info;
    ReplayTimeline m_timeline;
    /// These two run parallel to the lists of the recording.
    std::vector<Ref<SceneObject>> m_checkMarks;
    std::vector<Ref<ResultScreenBouncer>> m_bouncers;
    std::vector<Ref<CandyPathVisual>> m_pathVisuals;
    Ref<ResultScreenGlumph> m_glumph;
    float m_animationSpeed = 1.0f;
    float m_currentAnimationTime = 0.0f;
    bool m_animationStarted = false;
    bool m_animationFinished = false;
    bool m_glumphBounced = false;

    COMPONENT(ShareableOverlayElements, Component,
              (m_figuresContainer, m_pathsContainer, m_marksContainer, m_starMarkOffset, m_candyPathTemplate,
               m_crossTemplate, m_checkMarkTemplate, m_glumphTemplate, m_bouncerTemplate, m_waterTemplate,
               m_starsCounter, m_attemptsCounter, m_allStarsVisuals, m_notAllStarsVisuals, m_drawCandyPath,
               m_showAnimation, m_animationSpeedMultiplier, m_maxAnimationDuration, m_firstCrossAppearDelay,
               m_nextCrossAppearDelay))
};

}  // namespace Tandwick
