#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class DaysCountdown;
class Image;
class LocalizedText;
struct EventConfig;
struct LiveEventData;

/// The top of the event's board: the event's icon and name, and the time left until it ends.
class LeaderboardEventHeader final : public Component {
public:
    /// Once, when the event ends while the board is open.
    BoundEvent<> TimeExpired;

    /// Shows the running event, if there is one, and counts down to the end of the stored one.
    void Show(const EventConfig* config, const LiveEventData& record);

private:
    Ref<Image> m_eventIcon;
    Ref<LocalizedText> m_eventHeader;
    Ref<DaysCountdown> m_countdown;

    COMPONENT(LeaderboardEventHeader, Component, (TimeExpired, m_eventIcon, m_eventHeader, m_countdown))
};

}  // namespace Tandwick
