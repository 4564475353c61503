/*
 * Turns on the gyroscope and sums its rotation into an offset, which stays as it is while there is
 * no reading.
 */
#include "Game/Scenes/Menu/Background/MenuBackgroundParallax.h"

#include "Engine/Input/Gyroscope.h"

namespace Tandwick {

REGISTER_COMPONENT(MenuBackgroundParallax);

void MenuBackgroundParallax::OnStart() {
    Gyroscope::Get().enabled = true;
}

Vec2 MenuBackgroundParallax::UpdateParallaxValue(float speed) {
    if (const std::optional<Vec3> rate = Gyroscope::Get().rotationRate) {
        const Vec2 step = Vec2(-rate->y, rate->x) * Time::Delta() * speed;
        // Clamping the sum itself lets a turn back take effect at once at the limit.
        m_currentParallax = glm::clamp(m_currentParallax + step, -1.0f, 1.0f);
    }
    return m_currentParallax;
}

}  // namespace Tandwick
