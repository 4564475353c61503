/*
 * Fills a row with a suggested player's handle and best run, and turns a press into the platform's
 * social sheet for that player. Init keeps a copy of the entry and the callback, as both are
 * needed again when the button is pressed.
 */
#include "Game/Scenes/Menu/QuestScreen/EventQuestEntryRecommendation.h"

#include "Game/Analytics/Analytics.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"
#include "Modules/ServiceLocator/Services.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick {

REGISTER_COMPONENT(EventQuestEntryRecommendation);

void EventQuestEntryRecommendation::Init(const LeaderboardEntry& entry, int pointsForStar, Callback onRequestClicked) {
    m_entry = entry;
    m_onRequestClicked = std::move(onRequestClicked);
    m_name->text = entry.playerHandle;
    const auto run = LeaderboardEventScore::DecodeRawScore(entry.score, pointsForStar);
    if (m_time) {
        m_time->text = TimeSpanLocalization::ToLocalizedSeconds(run.totalTimeSec);
    }
    if (m_starsCount) {
        m_starsCount->text = std::to_string(run.stars);
    }
    Log::Info("[Quest Friend Recommendation] Init: {} Position: {}", entry.playerHandle, entry.rank);
}

void EventQuestEntryRecommendation::OnRequestClicked() {
    // Platform and analytics are each optional; without them the press still disables the button
    // and reaches the owner.
    if (auto* platform = Services::TryGet<Orvane::IPlatform>()) {
        platform->ShowSocialModal(m_entry.playerId);
    }
    if (auto* analytics = Services::TryGet<Analytics>()) {
        analytics->FriendRecommendationClicked();
    }
    m_button->SetInteractable(false);
    // Called last, so nothing here touches the row once its owner has responded.
    if (m_onRequestClicked) {
        m_onRequestClicked(*this);
    }
}

}  // namespace Tandwick
