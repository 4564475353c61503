/*
 * Draws the bar of ranks from the config's thresholds and places the player on it. Set sizes the
 * four bands, moves the slider to the player's percent, then has UpdatePointerOffset shift the
 * pointer when it is close to the end of its band.
 */
#include "Game/Scenes/Menu/EventScreen/EventRankSlider.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Game/Events/EventsConfig.h"
#include "Modules/Utility/RectTransformExtensions.h"

namespace Tandwick {

REGISTER_COMPONENT(EventRankSlider);

namespace {

// Gives the upper end of the rank's band. None gives 0, which leaves any percent above 0 past the
// edge, so the pointer is not shifted.
int TargetThreshold(EventRankTypeId currentRank, const RankThresholds& thresholds) {
    switch (currentRank) {
        case EventRankTypeId::Bronze:
            return thresholds.BronzePercentThreshold;
        case EventRankTypeId::Silver:
            return thresholds.SilverPercentThreshold;
        case EventRankTypeId::Gold:
            return thresholds.GoldPercentThreshold;
        case EventRankTypeId::Diamond:
            return thresholds.DiamondPercentThreshold;
        case EventRankTypeId::None:
            break;
    }
    return 0;
}

}  // namespace

void EventRankSlider::Set(int currentPercentValue, const EventsConfig& config) {
    const RankThresholds& limits = config.rankThresholds();
    // Each band starts where the better one ends, so the thresholds must rise from Diamond to
    // Silver. With 5, 20 and 50, for example, the bands are 0 to 5, 5 to 20, 20 to 50 and 50 to
    // 100.
    StretchHorizontallyByPercent(*m_diamondBack, 0, limits.DiamondPercentThreshold);
    StretchHorizontallyByPercent(*m_goldBack, limits.DiamondPercentThreshold, limits.GoldPercentThreshold);
    StretchHorizontallyByPercent(*m_silverBack, limits.GoldPercentThreshold, limits.SilverPercentThreshold);
    StretchHorizontallyByPercent(*m_bronzeBack, limits.SilverPercentThreshold, 100);
    m_currentPercent->SetRange(0, 100);
    m_currentPercent->SetValue(static_cast<float>(currentPercentValue));
    UpdatePointerOffset(currentPercentValue, config);
}

void EventRankSlider::UpdatePointerOffset(int currentPercentValue, const EventsConfig& config) {
    const EventRankTypeId rank = config.GetRankTypeId(static_cast<float>(currentPercentValue));
    const auto toEdge = static_cast<float>(TargetThreshold(rank, config.rankThresholds()) - currentPercentValue);
    // With a Gold threshold of 20 and a thickness of 3, a Gold player at 18 is 2 from the edge and
    // the pointer shifts; at 17 the gap is 3 and it stays centred.
    const bool isAtEdge = toEdge >= 0 && toEdge < m_edgeThickness;
    m_pointerRect->SetAnchoredPosition(
        {m_centerPosition - (isAtEdge ? m_leftOffset : 0.0f), m_pointerRect->AnchoredPosition().y});
}

}  // namespace Tandwick
