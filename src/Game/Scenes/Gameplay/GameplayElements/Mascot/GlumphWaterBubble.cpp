#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphWaterBubble.h"

#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"

namespace Tandwick {

REGISTER_COMPONENT(GlumphWaterBubble);

void GlumphWaterBubble::OnStart() {
    m_bubbleVisuals->SetActive(ShouldShowBubble());
}

bool GlumphWaterBubble::ShouldShowBubble() const {
    if (m_mode == Mode::AlwaysEnable || m_mode == Mode::AlwaysDisable) {
        return m_mode == Mode::AlwaysEnable;
    }
    if (m_mode != Mode::Auto) {
        Log::Error("Unknown bubble mode: {}", static_cast<int>(m_mode));
        return false;
    }
    const Ref<Water> water = ObjectTracker::GetAny<Water>();
    return water && Object().LocalPosition().y < water->Object().LocalPosition().y;
}

}  // namespace Tandwick
