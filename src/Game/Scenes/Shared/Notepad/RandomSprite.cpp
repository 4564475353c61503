/*
 * Picks a sprite at random on creation, for the linked renderer or else its own object's.
 */
#include "Game/Scenes/Shared/Notepad/RandomSprite.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {

REGISTER_COMPONENT(RandomSprite);

void RandomSprite::OnCreate() {
    // With no sprites to choose from, the renderer keeps its own.
    if (!m_randomSprites.empty()) {
        const Ref<SpriteRenderer> renderer = m_spriteRenderer ? m_spriteRenderer : Object().Get<SpriteRenderer>();
        renderer->sprite = TakeRandom(m_randomSprites, RandomStream::Cosmetic);
    }
}

}  // namespace Tandwick
