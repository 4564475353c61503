/*
 * Picks each image's sprite by the seed modulo the length of its list: seed 5 among three gives
 * index 2.
 */
#include "Game/Scenes/Menu/Effects/NotepadUi.h"

#include "Engine/Ui/Image.h"

namespace Tandwick {

REGISTER_COMPONENT(NotepadUi);

void NotepadUi::Init(int seed) {
    for (const auto& [image, sprites] : m_randomSprites) {
        if (image && !sprites.empty()) {
            image->sprite = sprites[PositiveModulo(seed, static_cast<int>(sprites.size()))];
        }
    }
}

}  // namespace Tandwick
