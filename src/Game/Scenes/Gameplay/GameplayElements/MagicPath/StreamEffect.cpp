#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/StreamEffect.h"

#include "Game/Audio/AudioSourceFade.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplineMeshVisual.h"

namespace Tandwick {

REGISTER_COMPONENT(StreamEffect);

void StreamEffect::SetPaused(bool paused) {
    SetMeshPaused(paused);
    if (m_audio && paused) {
        m_audio->Stop();
    } else if (m_audio) {
        m_audio->Play();
    }
}

}  // namespace Tandwick
