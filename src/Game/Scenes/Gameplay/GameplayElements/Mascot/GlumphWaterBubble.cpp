/*
 * Decides once, at the start, whether the bubble is shown, so water that rises or falls later does
 * not change it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphWaterBubble.h"

#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"

namespace Tandwick {

REGISTER_COMPONENT(GlumphWaterBubble);

void GlumphWaterBubble::OnStart() {
    m_bubbleVisuals->SetActive(ShouldShowBubble());
}

bool GlumphWaterBubble::ShouldShowBubble() const {
    switch (m_mode) {
        case Mode::AlwaysEnable:
            return true;
        case Mode::AlwaysDisable:
            return false;
        case Mode::Auto:
            break;
        default:
            Log::Error("Unknown bubble mode: {}", static_cast<int>(m_mode));
            break;
    }
    // The automatic rule, which an unknown mode falls back to.
    const Ref<Water> water = ObjectTracker::GetAny<Water>();
    // Without water there is no bubble. Both heights are local, so they compare only within the
    // same parent space.
    return water && Object().LocalPosition().y < water->Object().LocalPosition().y;
}

}  // namespace Tandwick
