/*
 * Collects visuals and buttons once and then changes them as a group. Add searches an object's
 * children and fills two lists; what is put under the object later is not in them until it is
 * added too. The alpha methods work through m_visuals and SetButtonsEnabled through m_buttons,
 * both passing over references that no longer hold. The combined methods call one of each.
 */
#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Text/WorldText.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"

namespace Tandwick {

template <class T>
void BulkAlphaChanger::GatherVisuals(const SceneObject& object) {
    for (const Ref<T>& visual : object.GetAllInChildren<T>(true)) {
        // The address of the color is taken here, where the type is still known; the list itself
        // holds plain Component references.
        m_visuals.push_back({visual, &visual->color});
    }
}

template <class T>
void BulkAlphaChanger::GatherButtons(const SceneObject& object) {
    std::ranges::copy(object.GetAllInChildren<T>(true), std::back_inserter(m_buttons));
}

BulkAlphaChanger& BulkAlphaChanger::Add(std::span<const Ref<SceneObject>> objects) {
    for (const Ref<SceneObject>& object : objects) {
        // Empty references in the span are skipped.
        if (object) {
            Add(*object);
        }
    }
    return *this;
}

// An object added twice, or along with its parent, is listed twice. Fade then replaces the tween
// it has just started with an equal one.
BulkAlphaChanger& BulkAlphaChanger::Add(const SceneObject& object) {
    GatherVisuals<Graphic>(object);
    GatherVisuals<SpriteRenderer>(object);
    GatherVisuals<WorldText>(object);
    GatherButtons<InGameButton>(object);
    GatherButtons<Button>(object);
    return *this;
}

void BulkAlphaChanger::SetAlpha(float finalAlpha) const {
    for (const auto& [component, color] : m_visuals) {
        // The color lies inside the component, so its pointer may be followed only while the
        // reference holds.
        if (component) {
            // A fade still running would otherwise go on to overwrite the alpha set here.
            Tweens::Kill(component);
            color->a = finalAlpha;
        }
    }
}

void BulkAlphaChanger::Fade(float finalAlpha, float duration, Ease easing) const {
    for (const Visual& visual : m_visuals) {
        if (visual.component) {
            Tweens::Kill(visual.component);
            Tweens::Fade(visual.component, finalAlpha, duration).SetEase(easing);
        }
    }
}

void BulkAlphaChanger::SetEnabledAndVisible(bool isEnabled, float finalAlpha) const {
    SetAlpha(finalAlpha);
    SetButtonsEnabled(isEnabled);
}

void BulkAlphaChanger::PerformFadeToState(bool isEnabled, float duration, Ease easing) const {
    PerformFadeToState(isEnabled, isEnabled ? 1.0f : 0.0f, duration, easing);
}

void BulkAlphaChanger::PerformFadeToState(bool isEnabled, float finalAlpha, float duration, Ease easing) const {
    // Nothing waits for the tweens, so buttons that fade out are disabled while they can still be
    // seen.
    Fade(finalAlpha, duration, easing);
    SetButtonsEnabled(isEnabled);
}

void BulkAlphaChanger::SetButtonsEnabled(bool isEnabled) const {
    for (const Ref<Component>& button : m_buttons) {
        if (button) {
            // An InGameButton that is held down when disabled drops its press and emits neither a
            // release nor a click.
            button->SetEnabled(isEnabled);
        }
    }
}

}  // namespace Tandwick
