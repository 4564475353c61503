#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FingerHintAnimated;
class SpriteRenderer;
class WorldText;

/// A picture, a text or a finger that a level's author put on the page. The conditions on its object make it fade in
/// and out, once each. Without a condition to show it, it is there from the start.
class GameplayHint final : public Component {
public:
    void Show() { m_shown = true; }
    /// For good, but only one that was shown.
    void Hide() { m_hidden = m_shown; }
    bool IsShown() const { return m_shown; }
    bool IsHidden() const { return m_hidden; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Color VisualsColor() const;
    void SetAlpha(float alpha);

    Ref<SpriteRenderer> m_sprite;
    Ref<WorldText> m_text;
    Ref<FingerHintAnimated> m_finger;

    Color m_baseColor;
    float m_alpha = 1.0f;
    bool m_shown = true;
    bool m_hidden = false;

    COMPONENT(GameplayHint, Component, (m_sprite, m_text, m_finger), (Show, Hide))
};

}  // namespace Tandwick
