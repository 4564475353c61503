/*
 * Shows a star count as text and progress, swapping the bar and the ordinary image for the full
 * one when both numbers are equal.
 */
#include "Game/Scenes/Menu/Calendar/Indicators/StarsCounter.h"

#include "Engine/Text/CompositeFormat.h"
#include "Engine/Text/Text.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarFilledSprite.h"

namespace Tandwick {

REGISTER_COMPONENT(StarsCounter);

void StarsCounter::SetStars(int current, int max) {
    const bool all = current == max;
    m_maxStarsImage->SetActive(all);
    m_notMaxStarsImage->SetActive(!all);
    m_progressBar->Object().SetActive(!all);
    // The cast keeps the fraction: 3 of 4 gives 0.75. With 0 of 0 the bar gets 0, but is hidden
    // because the numbers match.
    m_progressBar->SetProgress(max > 0 ? static_cast<float>(current) / max : 0.0f);
    m_starsCountText->text = CompositeFormat(m_starsCountFormat, current, max);
}

}  // namespace Tandwick
