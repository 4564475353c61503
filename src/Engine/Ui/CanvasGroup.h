#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Fades the graphics of its object and all under it, and can make them deaf to fingers.
class CanvasGroup final : public Component {
public:
    /// What the groups at and above an object come to.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float alpha = 1;
    /// Whether the controls under it respond.
    bool interactable = true;
    /// When false, fingers pass through to what lies behind.
    bool blocksRaycasts = true;
    /// Has no effect on drawing once a group above it is wholly transparent.
    bool ignoreParentGroups = false;

    static State StateOf(const SceneObject& object);

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    COMPONENT(CanvasGroup, Component, (alpha, interactable, blocksRaycasts, ignoreParentGroups),
              (SetAlpha, SetInteractable, SetBlocksRaycasts))
};

}  // namespace Tandwick
