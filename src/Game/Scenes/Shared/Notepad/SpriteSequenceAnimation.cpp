/*
 * Steps through a list of sprites at a fixed interval. The base class keeps the time and the
 * index, and the two subclasses put each frame and tint on a sprite renderer or an image.
 */
#include "Game/Scenes/Shared/Notepad/SpriteSequenceAnimation.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/Image.h"

namespace Tandwick {

REGISTER_COMPONENT(SpriteSequenceAnimation);
REGISTER_COMPONENT(SpriteSequenceAnimationUi);

void SpriteSequence::SetNewSprites(std::vector<Asset<Sprite>> sprites, Color color) {
    if (!sprites.empty()) {
        m_sprites = std::move(sprites);
    }
    m_delta = 0;
    Tint(color);
    ShowFrame(0);
}

void SpriteSequence::OnLateUpdate() {
    m_delta += Time::Delta();
    if (m_delta >= m_interval) {
        // Carries the excess over to keep the pace: at an interval of 0.5, a total of 0.6 leaves
        // 0.1.
        m_delta -= m_interval;
        ShowFrame(m_currentIndex + 1);
    }
}

void SpriteSequence::ShowFrame(size_t index) {
    if (!m_sprites.empty()) {
        // Wraps round: with four sprites, index 4 becomes 0.
        m_currentIndex = index % m_sprites.size();
        Show(m_sprites[m_currentIndex]);
    }
}

void SpriteSequenceAnimation::Show(const Asset<Sprite>& sprite) {
    m_spriteRenderer->sprite = sprite;
}

void SpriteSequenceAnimation::Tint(Color color) {
    m_spriteRenderer->color = color;
}

void SpriteSequenceAnimationUi::Show(const Asset<Sprite>& sprite) {
    m_image->sprite = sprite;
}

void SpriteSequenceAnimationUi::Tint(Color color) {
    m_image->color = color;
}

}  // namespace Tandwick
