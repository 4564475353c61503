#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class CanvasGroup;

/// The base of the ambient layers over the menus, which fade in and out and cost nothing while they are away.
class FadingLayer : public Component {
protected:
    /// Each of these takes over from a fade that is running.
    void FadeIn();
    void FadeOut(bool instant);

private:
    Ref<CanvasGroup> m_canvasGroup;
    float m_fadeDuration = 1;

    COMPONENT(FadingLayer, Component, (m_canvasGroup, m_fadeDuration))
};

}  // namespace Tandwick
