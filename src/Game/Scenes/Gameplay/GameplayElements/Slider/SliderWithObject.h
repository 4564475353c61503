#pragma once

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"
#include "Game/Scenes/Gameplay/Logic/TouchZone.h"

namespace Tandwick {

/// A rail along its object's x axis, on which the player drags a body to and fro. Use it through SliderWithObject.
class RailSlider : public Component, public ISimulationStepHandler, public IInputListener {
public:
    Signal<> onDragStart;
    Signal<> onDragEnd;

    float length() const { return m_length; }
    /// Distances from the rail's start.
    float initialOffset() const { return m_initialOffset; }
    float currentOffset() const { return m_currentOffset; }

    /// These two lay a slider out before the level starts.
    void SetLength(float length);
    void SetOffset(float offset);

    /// Fades the rail and its body, which then stays where it is for good.
    void MarkAsUnusable();

    InputPriority Priority() const override { return m_inputPriority; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void OnDrag(int touchId, Vec2 from, Vec2 to) override;
    void OnTouchUp(int touchId, Vec2 position) override;

    void SimulationStep(float delta) override;
    void Validate() const override;

protected:
    void OnCreate() override;

    Ref<SceneObject> m_objectInside;

private:
    void OnFieldsChanged() override;
    void OnEnable() override;
    void OnStart() override;

    void ApplyAttachedMaterialPoint();
    void LayOut();
    void UpdateObjectPosition();
    void ShowActive(bool active);

    float m_length = 5.0f;
    float m_initialOffset = 0.0f;
    Ref<TouchZoneBase> m_touchZone;
    /// In units a second.
    float m_maxSpeed = 20.0f;
    /// How many further steps of full speed one drag event may ask for.
    float m_inertia = 0.0f;
    InputPriority m_inputPriority = InputPriority::Slider;
    Ref<SpriteRenderer> m_fill;
    Ref<SpriteRenderer> m_rightSide;
    Ref<SpriteRenderer> m_leftSide;
    float m_disappearDuration = 1.0f;
    float m_unusableAlphaBase = 1.0f;
    float m_unusableAlphaObject = 0.0f;
    Ref<FeedbackPlayer> m_sliderOnTouchDownEffects;
    Ref<FeedbackPlayer> m_sliderOnTouchUpEffects;

    /// The rail's ends in level space.
    Vec2 m_start{};
    Vec2 m_end{};
    Ref<MaterialPointAttached> m_pointAttached;
    float m_currentOffset = 0.0f;
    /// Movement that drags have asked for and steps have not made yet.
    float m_accumulatedOffset = 0.0f;
    bool m_active = false;
    bool m_unusable = false;

    COMPONENT(RailSlider, Component,
              (m_length, m_initialOffset, m_objectInside, m_touchZone, m_maxSpeed, m_inertia, m_inputPriority, m_fill,
               m_rightSide, m_leftSide, m_disappearDuration, m_unusableAlphaBase, m_unusableAlphaObject,
               m_sliderOnTouchDownEffects, m_sliderOnTouchUpEffects))
};

/// A rail for one kind of element, each of which has its own place in the step. Name it with an alias, and register
/// that: see SliderWithHook.
template <class Element>
class SliderWithObject final : public RailSlider {
public:
    Ref<Element> objectInside() const { return m_objectInside ? m_objectInside->template Get<Element>() : nullptr; }

private:
    void OnCreate() override {
        RailSlider::OnCreate();
        ObjectTracker::Track(*this);
    }
};

}  // namespace Tandwick
