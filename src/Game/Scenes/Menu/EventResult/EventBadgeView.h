#pragma once

#include "Engine/Data/Resources.h"
#include "Engine/Scene/Component.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"

namespace Tandwick {

class EventsConfig;
class Image;
struct Sprite;
class Text;

/// The picture of a badge: an event's icon on the shape of a rank, and perhaps a ribbon for a place.
class EventBadgeView final : public Component {
public:
    /// Without a ribbon.
    void Set(int eventId, Asset<Sprite> background, const EventsConfig& config);
    /// An event's own badge. It has a ribbon if the place earns one.
    void Set(int eventId, EventRankTypeId rank, int place, const EventsConfig& config);

private:
    Ref<Image> m_badgeBackground;
    Ref<Image> m_eventIcon;
    Ref<Image> m_ribbonSkinImage;
    Ref<Text> m_topPositionText;

    COMPONENT(EventBadgeView, Component, (m_badgeBackground, m_eventIcon, m_ribbonSkinImage, m_topPositionText))
};

}  // namespace Tandwick
