/*
 * Slides the image until its offset passes half the art's width, then carries on from the other
 * side.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterWaveUI.h"

#include "Engine/Ui/Image.h"
#include "Modules/Utility/RectTransformExtensions.h"

namespace Tandwick {

REGISTER_COMPONENT(WaterWaveUI);

void WaterWaveUI::OnCreate() {
    if (!m_image) {
        m_image = Object().Get<Image>();
    }
    m_halfWidth = m_image->sprite ? m_image->sprite->size.x * m_image->artScale * 0.5f : 0.0f;
}

void WaterWaveUI::OnUpdate() {
    if (m_halfWidth <= 0.0f) {
        return;
    }
    m_offset += m_speed * Time::Delta();
    if (std::abs(m_offset) > m_halfWidth) {
        // The jump spans one whole width: with a half of 100, 103 becomes -100.
        m_offset = -Sign(m_offset) * m_halfWidth;
    }
    SetLeft(UiRect(), m_offset);
}

}  // namespace Tandwick
