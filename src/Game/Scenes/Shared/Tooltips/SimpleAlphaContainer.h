#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;
class Text;
class WorldText;

/// Fades the sprites and texts of its object's tree together. While they are invisible they are switched off.
class SimpleAlphaContainer final : public Component {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    void AnimateAppearance() { m_fade = Run(AnimateAlpha(1)); }
    void AnimateDisappearance() { m_fade = Run(AnimateAlpha(0)); }
    bool isAnimating() const { return m_fade.IsRunning(); }

private:
    void OnEnable() override;

    Task<> AnimateAlpha(float target);

    /// Of a fade all the way.
    float m_fadeDuration = 0.5f;
    float m_alpha = 1;
    std::vector<Ref<SpriteRenderer>> m_sprites;
    std::vector<Ref<WorldText>> m_worldTexts;
    std::vector<Ref<Text>> m_texts;
    TaskHandle m_fade;

    COMPONENT(SimpleAlphaContainer, Component, (m_fadeDuration, m_alpha),
              (SetAlpha, AnimateAppearance, AnimateDisappearance))
};

}  // namespace Tandwick
