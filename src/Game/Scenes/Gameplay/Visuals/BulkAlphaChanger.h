#pragma once

#include <span>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Gathers the pictures, texts and buttons under some objects, inactive ones too, to show, hide or fade them together.
/// It sets each alpha outright, so what should be translucent needs that in its art or in a group.
class BulkAlphaChanger {
public:
    BulkAlphaChanger() = default;
    explicit BulkAlphaChanger(std::span<const Ref<SceneObject>> objects) { Add(objects); }

    BulkAlphaChanger& Add(std::span<const Ref<SceneObject>> objects);
    BulkAlphaChanger& Add(const SceneObject& object);

    // Each of these replaces the fades that are running.
    void SetAlpha(float finalAlpha) const;
    void Fade(float finalAlpha, float duration, Ease easing) const;
    void SetEnabledAndVisible(bool isEnabled) const { SetEnabledAndVisible(isEnabled, isEnabled ? 1.0f : 0.0f); }
    void SetEnabledAndVisible(bool isEnabled, float finalAlpha) const;
    /// The buttons change at once.
    void PerformFadeToState(bool isEnabled, float duration, Ease easing) const;
    void PerformFadeToState(bool isEnabled, float finalAlpha, float duration, Ease easing) const;

private:
    /// An image, a sprite or a text.
    struct Visual {
        Ref<Component> component;
        /// Lies in the component.
        Color* color = nullptr;
    };

    template <class T>
    void GatherVisuals(const SceneObject& object);
    template <class T>
    void GatherButtons(const SceneObject& object);
    void SetButtonsEnabled(bool isEnabled) const;

    std::vector<Visual> m_visuals;
    std::vector<Ref<Component>> m_buttons;
};

}  // namespace Tandwick
