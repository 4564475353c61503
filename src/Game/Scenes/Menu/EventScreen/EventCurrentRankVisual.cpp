/*
 * Presents one leaderboard standing, with icon and slider both driven by the same whole percent,
 * and plays the entrance in two clips.
 */
#include "Game/Scenes/Menu/EventScreen/EventCurrentRankVisual.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Ui/Image.h"
#include "Game/Events/EventsConfig.h"
#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"
#include "Game/Scenes/Menu/EventScreen/EventRankSlider.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(EventCurrentRankVisual);

void EventCurrentRankVisual::Set(const LeaderboardStanding& info, const EventsConfig& config) {
    const int percent = info.progressPercentage();
    m_rankSprite->sprite = config.GetRankVisual(static_cast<float>(percent)).Icon;
    m_rankSlider->Set(percent, config);
    // Ribbon places are told by place, all others by percent. A rank below 1 would pass this test
    // too, so the caller has to turn it away first.
    if (info.self.rank <= EventsConfig::kRibbonPlaces) {
        m_rankDescription->UpdateIdentifierAndArguments("EVENT_SCREEN_RANK_TOP", info.self.rank);
    } else {
        m_rankDescription->UpdateIdentifierAndArguments("EVENT_INFO_RANK", percent);
    }
}

Task<> EventCurrentRankVisual::PlayAppearAnimation(std::function<void()> missionAppear) {
    // The mission callback runs between the two clips, so whatever it captures must live at least
    // that long.
    co_await m_animation->Play(m_appearClipContentClip);
    missionAppear();
    co_await m_animation->Play(m_appearClipPlayButtonClip);
}

}  // namespace Tandwick
