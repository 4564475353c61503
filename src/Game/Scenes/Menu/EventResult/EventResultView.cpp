/*
 * Turns a finished event's result into what the player sees: the badge, a sentence, confetti and
 * sound. UpdateView works out one EventVerdict and hands it to the badge, the description and
 * CelebrateRank, so all of them speak of the same rank. SetLoadingState puts up the loader, which
 * UpdateView takes down again once the content is filled in.
 */
#include "Game/Scenes/Menu/EventResult/EventResultView.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Events/EventsConfig.h"
#include "Game/MoreLocalization/PercentText.h"
#include "Game/Scenes/Menu/EventResult/EventBadgeView.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(EventResultView);

void CelebrateRank(EventRankTypeId rank, std::span<const Ref<SceneObject>> particles,
                   std::span<const EventSFXData> sfx) {
    for (std::size_t index = 0; index < particles.size(); ++index) {
        // Each entry is set either way, so confetti left on by an earlier call goes off. For rank
        // None the index is 0, which shows Bronze's.
        particles[index]->SetActive(index == RankIndex(rank));
    }
    for (const EventSFXData& sound : sfx) {
        // Several entries may name one rank and all of them play; a rank without an entry, or an
        // entry without a player, stays silent.
        if (sound.RankTypeId == rank && sound.SFX) {
            sound.SFX->Play();
        }
    }
}

void EventResultView::SetLoadingState() {
    m_loader->SetActive(true);
}

void EventResultView::UpdateView(const EventResultData& resultData, int eventId,
                                 const std::optional<EventBadgeData>& previousBadge, const EventsConfig& config) {
    const EventVerdict verdict = EventVerdict::Of(resultData, previousBadge, config);
    // An id without a config leaves the title as it was; the rest is still shown.
    if (const EventConfig* event = config.GetConfig(eventId)) {
        m_eventName->SetIdentifier(event->titleLocalizationIdentifier);
    }
    m_badge->Set(eventId, verdict.rank, verdict.ribbonPlace, config);
    UpdateDescription(verdict, resultData.playerEntry.place, config);

    m_viewContainer->SetActive(true);
    m_loader->SetActive(false);
    CelebrateRank(verdict.rank, m_particles, m_sfx);
}

void EventResultView::UpdateDescription(const EventVerdict& verdict, int place, const EventsConfig& config) {
    const auto asRank = [&](const std::string& text) { return m_rankStylesFormat->Apply(verdict.rank, text); };
    const auto asBadge = [&](const std::string& text) { return m_badgeStylesFormat->Apply(verdict.rank, text); };
    const RankVisual& visual = config.GetRankVisual(verdict.rank);
    const std::string rankName = Localization::GetTranslation(visual.fullNameIdentifier);
    const std::string percent = PercentText(verdict.percent);
    const auto describeRibbon = [&](const TextId& sentence) {
        m_eventResultDescription->UpdateIdentifierAndArguments(
            sentence, asRank(CompositeFormat("#{0}", place)), asRank(rankName),
            asBadge(Localization::GetTranslation("EVENT_RANK_RIBBON_NAME")));
    };

    // The ribbon sentences take place, rank name and ribbon name; the other two take percent and
    // rank name. In the last the percent goes in plain: the rank is the one already held, which
    // may be better than this percent earns, as when Gold is kept after a Silver result.
    switch (verdict.award) {
        case EventVerdict::Award::BadgeAndRibbon:
            describeRibbon("EVENT_RESULT_TEXT_TOP");
            break;
        case EventVerdict::Award::Ribbon:
            describeRibbon("EVENT_RESULT_KEEP_AND_GET_RIBBON");
            break;
        case EventVerdict::Award::Badge:
            m_eventResultDescription->UpdateIdentifierAndArguments("EVENT_RESULT_TEXT", asRank(percent),
                                                                   asBadge(rankName));
            break;
        case EventVerdict::Award::Nothing:
            m_eventResultDescription->UpdateIdentifierAndArguments("EVENT_RESULT_TEXT_KEEP", percent,
                                                                   asBadge(rankName));
            break;
    }
}

}  // namespace Tandwick
