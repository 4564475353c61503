#pragma once

#include <set>

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Tandwick {

/// The base of buttons, toggles and the like: it knows whether it is pressed, and squashes while it is.
class Control : public Component, public IPointerHandler {
public:
    bool interactable = true;
    /// The graphic that is its face.
    Ref<Graphic> targetGraphic;

    /// Its own flag and those of the groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// Whether a finger that came down on it is on it still.
    bool IsPressed() const { return !m_fingersOnIt.empty() && IsInteractable(); }

    bool AcceptsTaps() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Shows the press: 0 at rest and 1 held down, springing a little past both.
    virtual void ShowPress(float depth);

private:
    void AdvanceSpring();
    void ShowInteractable();

    /// Best a child, which leaves the control's own scale to whoever animates it, and its touch area steady.
    Ref<SceneObject> m_squashed;
    Vec2 m_pressedScale{0.97f, 0.88f};
    /// Made translucent while `interactable` is off.
    Ref<CanvasGroup> m_dimmed;

    std::set<int> m_fingersOnIt;
    std::optional<bool> m_shownInteractable;
    float m_depth = 0;
    float m_depthVelocity = 0;

    COMPONENT(Control, Component, (interactable, targetGraphic, m_squashed, m_pressedScale, m_dimmed),
              (SetInteractable))
};

}  // namespace Tandwick
