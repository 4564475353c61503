/*
 * Keeps a stream's curves, mesh and optional sound up to date, putting off new curves until the
 * next picture where frames are not all drawn.
 */
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/StreamEffect.h"

#include "Engine/Core/Runtime.h"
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

void StreamEffect::FollowKeyPoints() {
    if (Runtime::Settings().drawsEveryFrame) {
        RecalculateSplines();
    } else {
        m_isBehind = true;
    }
}

void StreamEffect::OnPrepareDraw() {
    // However often the key points moved, this recalculates once. It comes before LayOwedMesh,
    // which would otherwise lay the old curves.
    if (std::exchange(m_isBehind, false)) {
        RecalculateSplines();
    }
    LayOwedMesh();
}

}  // namespace Tandwick
