/*
 * Chooses which badge to present and words the sentence that goes with it. The badge earned by the
 * mission count is looked up first, and a stored one of the same or a higher rank then takes its
 * place. Rank, name and background are all read from the final choice, so they agree with each
 * other.
 */
#include "Game/Scenes/Menu/MissionResult/MissionResultView.h"

#include "Game/Events/LiveEventsManager.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(MissionResultView);

// The stored badge has to be the one from before this result was collected; otherwise the earned
// badge would be compared with itself and presented as kept.
void MissionResultView::UpdateView(const EventData& event, const std::optional<EventBadgeData>& stored,
                                   const LiveEventsManager& events) {
    m_completedEventData = event;
    m_previousBadge = stored;
    m_eventConfig = events.GetConfig(event.eventId);
    m_badgeConfig = events.mission.GetBadgeConfigByCompletedMissions(event.completedMissions);
    if (!m_badgeConfig) {
        Log::Error("No mission badge for {} missions", event.completedMissions);
        return;
    }
    // A tie counts as kept: stored rank 2 against earned rank 2 gives true, against earned rank 3
    // false.
    m_isPreviousBetterOrSame = stored && stored->typeId >= m_badgeConfig->Rank;
    if (m_isPreviousBetterOrSame) {
        // If the stored rank has no config, the earned badge stays.
        if (const MissionBadgeConfig* kept = events.mission.config().GetBadgeConfig(stored->typeId)) {
            m_badgeConfig = kept;
        }
    }
    const EventRankTypeId rank = m_badgeConfig->Rank;
    if (m_eventConfig) {
        m_missionName->SetIdentifier(m_eventConfig->missionTitleLocalizationIdentifier);
    }
    const int missions = event.completedMissions;
    const std::string badgeName = BadgeName(rank, m_badgeConfig->fullNameIdentifier);
    const std::string count = Count(rank, missions, m_isPreviousBetterOrSame);
    // The single "keep" text gets the badge name alone; the other three get the count first and
    // the name second.
    if (m_isPreviousBetterOrSame && missions == 1) {
        m_description->UpdateIdentifierAndArguments("MISSION_RESULT_KEEP_SINGLE_TEXT", badgeName);
    } else if (m_isPreviousBetterOrSame) {
        m_description->UpdateIdentifierAndArguments("MISSION_RESULT_KEEP_MULTIPLE_TEXT", count, badgeName);
    } else if (missions == 1) {
        m_description->UpdateIdentifierAndArguments("MISSION_RESULT_SINGLE_TEXT", count, badgeName);
    } else {
        m_description->UpdateIdentifierAndArguments("MISSION_RESULT_MULTIPLE_TEXT", count, badgeName);
    }
    ShowBadge(event.eventId, rank, m_badgeConfig->BadgeBackgroundSprite, events.config());
}

}  // namespace Tandwick
