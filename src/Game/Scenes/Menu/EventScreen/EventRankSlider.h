#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class EventsConfig;
class RectTransform;
class Slider;

/// A bar from the best player to the last, in the colours of the ranks, with a pointer at the player.
class EventRankSlider final : public Component {
public:
    void Set(int currentPercentValue, const EventsConfig& config);

private:
    void UpdatePointerOffset(int currentPercentValue, const EventsConfig& config);

    Ref<RectTransform> m_bronzeBack;
    Ref<RectTransform> m_silverBack;
    Ref<RectTransform> m_goldBack;
    Ref<RectTransform> m_diamondBack;
    Ref<Slider> m_currentPercent;
    Ref<RectTransform> m_pointerRect;
    float m_centerPosition = 0.0f;
    /// Within `edgeThickness` percent of its band's end the pointer moves this far left, to show which band it is in.
    float m_leftOffset = 0.0f;
    float m_edgeThickness = 0.0f;

    COMPONENT(EventRankSlider, Component,
              (m_bronzeBack, m_silverBack, m_goldBack, m_diamondBack, m_currentPercent, m_pointerRect, m_centerPosition,
               m_leftOffset, m_edgeThickness))
};

}  // namespace Tandwick
