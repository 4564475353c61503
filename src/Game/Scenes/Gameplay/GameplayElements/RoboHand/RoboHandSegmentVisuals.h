#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class RoboHandSegment;
class SpriteRenderer;

/// The picture at one end of a segment: a rivet or a button, on a base plate where the arm begins.
class RoboHandJoint final : public Component {
public:
    void UpdateVisuals(bool isInitialJoint, bool isButton, bool isActive);
    /// Of all but the base plate.
    void SetOrderInLayer(int order);

private:
    Ref<SceneObject> m_handBase;
    Ref<SceneObject> m_passiveJoint;
    Ref<SceneObject> m_buttonActive;
    Ref<SceneObject> m_buttonIdle;

    COMPONENT(RoboHandJoint, Component, (m_handBase, m_passiveJoint, m_buttonActive, m_buttonIdle))
};

/// Draws one segment of a robo hand, with its joints or its palm.
class RoboHandSegmentVisuals final : public Component {
public:
    void UpdateVisuals(const RoboHandSegment& segment);
    /// Takes this order and the three above it.
    void SetOrderInLayer(int order);

    void PlayGrab();
    void PlayRelease();
    void PlayRotate();

private:
    Ref<SpriteRenderer> m_tiles;
    Ref<SceneObject> m_palm;
    /// The tiles stop this short of a palm's middle, to leave room for what it holds.
    float m_palmLength = 0.0f;
    Ref<SceneObject> m_palmIdle;
    Ref<SceneObject> m_palmActive;
    Ref<SceneObject> m_palmActiveFingers;
    Ref<RoboHandJoint> m_jointStart;
    Ref<RoboHandJoint> m_jointEnd;
    /// Each may be missing.
    Ref<FeedbackPlayer> m_onGrabEffects;
    Ref<FeedbackPlayer> m_onReleaseEffects;
    Ref<FeedbackPlayer> m_onRotateEffects;

    COMPONENT(RoboHandSegmentVisuals, Component,
              (m_tiles, m_palm, m_palmLength, m_palmIdle, m_palmActive, m_palmActiveFingers, m_jointStart, m_jointEnd,
               m_onGrabEffects, m_onReleaseEffects, m_onRotateEffects))
};

}  // namespace Tandwick
