#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FeedbackPlayer;

/// Marks the template of an element that a ghost can become.
class GhostElement final : public Component {
public:
    /// The part that grows in when the element appears.
    Ref<SceneObject> GetVisualRoot() const { return m_visualRoot; }

    void Validate() const override;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<SceneObject> m_visualRoot;

    COMPONENT(GhostElement, Component, (m_visualRoot))
};

/// A spot that taps turn into one element after another. Option 0 is the ghost itself, to which it returns when its
/// element is used up.
class Ghost final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    /// Both give the old option and the new one.
    Signal<int, int> onBeforeOptionChanged;
    Signal<int, int> onOptionChanged;

    int currentOption() const { return m_currentOption; }
    Ref<GhostElement> currentElement() const { return m_currentElement; }
    /// In level space.
    Vec2 GetCenterPosition() const;

    /// Ignores an option that it does not have.
    void SetOption(int option);
    void CycleThroughOptions();

    InputPriority Priority() const override { return InputPriority::Ghost; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ReplaceElement();

    template <class T>
    Ref<T> ElementAs() const {
        return m_currentElement ? m_currentElement->Object().Get<T>() : nullptr;
    }

    float m_touchDistance = 1.0f;
    std::vector<Template<GhostElement>> m_elementsOptions;
    Ref<FeedbackPlayer> m_effects;

    int m_currentOption = 0;
    Ref<GhostElement> m_currentElement;

    COMPONENT(Ghost, Component, (m_touchDistance, m_elementsOptions, m_effects))
};

}  // namespace Tandwick
