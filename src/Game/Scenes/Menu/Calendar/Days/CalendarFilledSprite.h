#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Image;

/// A ring that fills clockwise with a share, with round caps at its two ends. Until it is full it stops short of
/// the top, so that an almost complete ring still reads as unfinished.
class CalendarFilledSprite final : public Component {
public:
    /// From 0 to 1.
    void SetProgress(float newProgress);
    float progress() const { return m_progress; }

private:
    void OnCreate() override { Redraw(); }
    void Redraw();

    Ref<Image> m_spriteLine;
    Ref<Image> m_spriteBackground;
    Ref<SceneObject> m_endLeft;
    Ref<SceneObject> m_endRight;
    /// How much further the background reaches than the line.
    float m_extraBackgroundFill = 0.03f;
    /// At most 1.
    float m_maxFill = 0.95f;
    float m_progress = 0;

    COMPONENT(CalendarFilledSprite, Component,
              (m_spriteLine, m_spriteBackground, m_endLeft, m_endRight, m_extraBackgroundFill, m_maxFill, m_progress))
};

}  // namespace Tandwick
