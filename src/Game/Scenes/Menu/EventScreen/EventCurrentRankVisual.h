#pragma once

#include <functional>

#include "Engine/Data/Resources.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class ClipPlayer;
class EventRankSlider;
class EventsConfig;
class Image;
class LocalizedTextWithArguments;
struct Clip;
struct LeaderboardStanding;

/// The player's standing in the running event, in words and on the bar of ranks.
class EventCurrentRankVisual final : public Component {
public:
    void Set(const LeaderboardStanding& info, const EventsConfig& config);

    /// Builds the standing up piece by piece, then has the mission come in, then the button for another run.
    Task<> PlayAppearAnimation(std::function<void()> missionAppear);

private:
    Ref<EventRankSlider> m_rankSlider;
    Ref<LocalizedTextWithArguments> m_rankDescription;
    Ref<Image> m_rankSprite;
    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearClipContentClip;
    Asset<Clip> m_appearClipPlayButtonClip;

    COMPONENT(EventCurrentRankVisual, Component,
              (m_rankSlider, m_rankDescription, m_rankSprite, m_animation, m_appearClipContentClip,
               m_appearClipPlayButtonClip))
};

}  // namespace Tandwick
