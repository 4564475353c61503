/*
 * Shows the player's league and weekly percentage. It keeps no status of its own: readiness and
 * errors are read from the week's leaderboard service at each call. UpdateView copies what the
 * message needs into fields, so that a language change can rebuild the text from them.
 */
#include "Game/Scenes/Menu/ResultScreen/ResultScreenLeagueInfo.h"

#include "Engine/Ui/Image.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ResultScreenLeagueInfo);

namespace {

constexpr int kSyncRetries = 4;
constexpr float kSyncBaseDelayMs = 250.0f;
/// Turkish writes the percent sign before the number.
constexpr std::string_view kSignFirstLanguage = "tr";

// Null when the leaderboards are not registered. The callers take that as not ready, as an error,
// or as nothing to draw.
LeaderboardService* WeekService() {
    auto* boards = Services::TryGet<OrvaneLeaderboards>();
    return boards ? &boards->leaderboardCurrentWeek().service() : nullptr;
}

// Ranks count from 1 here, so a rank of 0 means the player has none.
bool IsRanked(const LeaderboardStanding& info) {
    return info.totalPlayersCount > 0 && info.self.rank > 0;
}

}  // namespace

Task<> ResultScreenLeagueInfo::Initialize() {
    if (auto* boards = Services::TryGet<OrvaneLeaderboards>()) {
        co_await LeaderboardsExtensions::SyncWithRetry(boards->leaderboardCurrentWeek(), kSyncRetries,
                                                       kSyncBaseDelayMs);
    }
}

void ResultScreenLeagueInfo::Load(const LevelDescription&) {
    RunUntilDestroyed(Initialize());
}

bool ResultScreenLeagueInfo::IsReady() {
    const LeaderboardService* service = WeekService();
    return service && service->IsSynced() && IsRanked(service->info());
}

bool ResultScreenLeagueInfo::SomeErrorHappened() {
    const LeaderboardService* service = WeekService();
    if (!service) {
        return true;
    }
    // Asked before IsError, so a sync still under way is not reported as a failure.
    if (service->IsSyncing()) {
        return false;
    }
    if (service->IsError()) {
        return true;
    }
    const LeaderboardStanding& info = service->info();
    // With no sync running and no error reported, an unranked or invalid standing still counts as
    // a failure.
    return !(IsRanked(info) && info.self.isValid());
}

// Checks only that the service exists, not that it has synced, so the standing is drawn as it is
// at the time of the call.
void ResultScreenLeagueInfo::UpdateView() {
    const LeaderboardService* service = WeekService();
    if (!service) {
        return;
    }
    const auto& leagues = Services::Get<ILeaguesService>();
    // The identifier is kept rather than the translated name, so UpdateMessage can translate it
    // anew after a language change.
    m_leagueNameIdentifier = leagues.CurrentLeagueInfo().LeagueNameIdentifier;
    m_percentage = service->info().progressPercentage();
    m_leagueImage->sprite = LeaguesConfig::instance().GetLeagueIcon(leagues.CurrentLeagueLevel());
    UpdateMessage();
    m_viewInitialized = true;
}

std::string ResultScreenLeagueInfo::FormatPercentageText(int percentage, int textSize,
                                                         std::string_view outlineMaterial) {
    // For 42 this gives %42 in Turkish and 42% in other languages.
    const bool signFirst = Localization::language().id == kSignFirstLanguage;
    const std::string number = signFirst ? fmt::format("%{}", percentage) : fmt::format("{}%", percentage);
    return fmt::format("<b><size={}><color=#fff><material=\"{}\">{}</material></size></b></color>", textSize,
                       outlineMaterial, number);
}

void ResultScreenLeagueInfo::OnEnable() {
    Localization::onLanguageChanged().Connect(WhileEnabled(), [this] {
        // Before the first UpdateView there is no league or percentage to write.
        if (m_viewInitialized) {
            UpdateMessage();
        }
    });
}

void ResultScreenLeagueInfo::UpdateMessage() {
    const std::string percentage =
        FormatPercentageText(m_percentage, m_percentageTextSize, m_percentageOutlineMaterial.Name());
    m_message->UpdateIdentifierAndArguments(m_messageIdentifier,
                                            {percentage, Localization::GetTranslation(m_leagueNameIdentifier)});
}

}  // namespace Tandwick
