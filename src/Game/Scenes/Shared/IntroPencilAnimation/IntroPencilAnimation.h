#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class FeedbackPlayer;

/// The pencil that draws the level onto a blank page, from the top down.
class IntroPencilAnimation final : public Component {
public:
    void Play();
    /// Blanks the page.
    void HideOriginalMask();

    // Called by the drawing clip.
    void OnFirstStepsPassed() { m_animationStarted = true; }
    void ShowOriginalMask();

    bool animationStarted() const { return m_animationStarted; }
    bool animationFinished() const { return m_animationFinished; }
    /// In the world.
    float pencilPositionY() const { return m_pencilTransform->Position().y; }
    /// Whether the page shows what lies at the world's height `y`.
    bool HasDrawnDownTo(float y) const { return m_animationFinished || (m_animationStarted && pencilPositionY() <= y); }

private:
    void OnStart() override;

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_animationClip;
    /// Lies over the level, and is worn away by the clip.
    Ref<SceneObject> m_blankPage;
    float m_animationSpeed = 1;
    bool m_playAutomatically = true;
    Ref<SceneObject> m_pencilTransform;
    Ref<FeedbackPlayer> m_pencilDrawingSound;

    bool m_animationStarted = false;
    bool m_animationFinished = false;

    COMPONENT(IntroPencilAnimation, Component,
              (m_animation, m_animationClip, m_blankPage, m_animationSpeed, m_playAutomatically, m_pencilTransform,
               m_pencilDrawingSound),
              (Play, OnFirstStepsPassed, ShowOriginalMask))
};

}  // namespace Tandwick
