/*
 * Switches a result view between its loader and its badge, and words the badge's name and count
 * for derived views. ShowBadge fills the badge before it reveals the container and hides the
 * loader.
 */
#include "Game/Scenes/Menu/QuestResult/BadgeResultView.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Menu/EventResult/EventBadgeView.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {

void BadgeResultView::SetLoadingState() {
    m_loader->SetActive(true);
    m_viewContainer->SetActive(false);
}

void BadgeResultView::ShowBadge(int eventId, EventRankTypeId rank, const Asset<Sprite>& background,
                                const EventsConfig& config) {
    m_badge->Set(eventId, background, config);
    CelebrateRank(rank, m_particles, m_sfx);
    m_viewContainer->SetActive(true);
    m_loader->SetActive(false);
}

std::string BadgeResultView::BadgeName(EventRankTypeId rank, const TextId& nameIdentifier) const {
    return m_badgeStylesFormat->Apply(rank, Localization::GetTranslation(nameIdentifier));
}

std::string BadgeResultView::Count(EventRankTypeId rank, int count, bool isPreviousBetterOrSame) const {
    const std::string plain = std::to_string(count);
    // With a count of 12, a badge that is no improvement gives the bare "12"; a new one gives "12"
    // wrapped in its rank's style.
    return isPreviousBetterOrSame ? plain : m_rankStylesFormat->Apply(rank, plain);
}

}  // namespace Tandwick
