#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class CanvasGroup;

/// Fades a list item by its distance from the middle of the list. Bind the item's OnUpdateDistanceToCenter to it.
class AlphaEffector final : public Component {
public:
    float maxAlpha = 1;
    float minAlpha = 0.4f;

    void UpdateDistance(float distance);

private:
    void OnCreate() override;

    /// Its own object's when empty.
    Ref<CanvasGroup> m_target;

    COMPONENT(AlphaEffector, Component, (m_target, maxAlpha, minAlpha), (UpdateDistance))
};

/// Shrinks a list item in the same way.
class ScaleEffector final : public Component {
public:
    float maxScale = 1;
    float minScale = 0.7f;

    void UpdateDistance(float distance);

private:
    /// Its own object when empty.
    Ref<SceneObject> m_target;

    COMPONENT(ScaleEffector, Component, (m_target, maxScale, minScale), (UpdateDistance))
};

}  // namespace Tandwick
