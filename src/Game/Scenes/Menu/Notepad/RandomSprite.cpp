/*
 * Gives the object one randomly picked sprite when it is created; an empty list changes nothing.
 */
#include "Game/Scenes/Menu/Notepad/RandomSprite.h"

#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Tandwick {

REGISTER_COMPONENT(RandomSprite);

void RandomSprite::OnCreate() {
    if (!m_randomSprites.empty()) {
        // Without an assigned renderer, the object's own is used.
        const Ref<SpriteRenderer> renderer = m_spriteRenderer ? m_spriteRenderer : Object().Get<SpriteRenderer>();
        renderer->sprite = m_randomSprites[Random::Range(0, static_cast<int>(m_randomSprites.size()), RandomStream::Cosmetic)];
    }
}

}  // namespace Tandwick
