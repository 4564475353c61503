#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Image;
class SpriteRenderer;
struct Sprite;

/// Shows frames in turn, for ever, moving on by at most one in each of the game's frames.
class SpriteSequence : public Component {
public:
    /// Starts again. Without frames, only the colour changes.
    void SetNewSprites(std::vector<Asset<Sprite>> sprites, Color color);

private:
    virtual void Show(const Asset<Sprite>& sprite) = 0;
    virtual void Tint(Color color) = 0;

    void OnCreate() override { ShowFrame(0); }
    void OnLateUpdate() override;

    void ShowFrame(size_t index);

    std::vector<Asset<Sprite>> m_sprites;
    float m_interval = 0.5f;
    size_t m_currentIndex = 0;
    float m_delta = 0;

    COMPONENT(SpriteSequence, Component, (m_sprites, m_interval))
};

/// A sequence on a sprite renderer.
class SpriteSequenceAnimation final : public SpriteSequence {
private:
    void Show(const Asset<Sprite>& sprite) override;
    void Tint(Color color) override;

    Ref<SpriteRenderer> m_spriteRenderer;

    COMPONENT(SpriteSequenceAnimation, SpriteSequence, (m_spriteRenderer))
};

/// A sequence on an image.
class SpriteSequenceAnimationUi final : public SpriteSequence {
private:
    void Show(const Asset<Sprite>& sprite) override;
    void Tint(Color color) override;

    Ref<Image> m_image;

    COMPONENT(SpriteSequenceAnimationUi, SpriteSequence, (m_image))
};

}  // namespace Tandwick
