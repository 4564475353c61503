/*
 * Fills the result screen's line with the player's percentile after today's level. Load picks the
 * board and starts its sync; after that the widget is queried, IsReady writing the text once the
 * standing is usable and SomeErrorHappened telling when it will not be. Both read the same
 * followed board, and both log its state on each call.
 */
#include "Game/Scenes/Menu/Leaderboards/LevelGlobalStatsResultScreen.h"

#include "Game/Levels/LevelDescription.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/Leaderboards/PercentageText.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelGlobalStatsResultScreen);

namespace {

constexpr std::string_view kTag = "[LevelGlobalStatsResultScreen]";

}  // namespace

void LevelGlobalStatsResultScreen::OnEnable() {
    // The finished text depends on the language, down to where the percent sign goes, so it is
    // built anew from the standing already held.
    Localization::onLanguageChanged().Connect(WhileEnabled(), [this] { UpdateTextIfReady(); });
}

void LevelGlobalStatsResultScreen::CheckPositionInLeaderboards(const LevelDescription& level) {
    // A board already followed makes later calls do nothing. An invalid, practice or past level
    // leaves the pointer null, which SomeErrorHappened reports as an error.
    if (m_currentLeaderboard || !level.isValid() || level.isPractice() ||
        !level.IsToday(Services::Get<ProtectedTime>())) {
        return;
    }
    m_currentLeaderboard = &Services::Get<OrvaneLeaderboards>().leaderboardTodayLevelCompleted();
    RunUntilDestroyed(LeaderboardsExtensions::SyncWithRetry(*m_currentLeaderboard));
}

void LevelGlobalStatsResultScreen::LogState() const {
    Log::Info("{} m_currentLeaderboard: {}", kTag, m_currentLeaderboard != nullptr);
    if (!m_currentLeaderboard) {
        return;
    }
    // Every board has its service.
    const LeaderboardService& service = m_currentLeaderboard->service();
    const LeaderboardStanding& info = service.info();
    Log::Info("{} service: {}", kTag, true);
    Log::Info("{} IsSyncing: {}", kTag, service.IsSyncing());
    Log::Info("{} is Error: {}", kTag, service.IsError());
    Log::Info("{} total players: {}", kTag, info.totalPlayersCount);
    Log::Info("{} self rank: {}", kTag, info.self.rank);
    Log::Info("{} self is valid: {}", kTag, info.self.isValid());
}

// True means that no percentile can be expected. A sync still under way is not an error, so the
// answer can change from false to true between calls.
bool LevelGlobalStatsResultScreen::SomeErrorHappened() {
    LogState();
    if (!m_currentLeaderboard) {
        return true;
    }
    const LeaderboardService& service = m_currentLeaderboard->service();
    if (service.IsSyncing()) {
        return false;
    }
    if (service.IsError()) {
        return true;
    }
    const LeaderboardStanding& info = service.info();
    // A sync that succeeded can still lack a place for the player: 500 players with an own rank of
    // 0 counts as an error.
    return !(info.totalPlayersCount > 0 && info.self.isValid() && info.self.rank > 0);
}

// Returns true only when the text has been written. Until the board is synced and holds a rank,
// the line keeps what it had.
bool LevelGlobalStatsResultScreen::UpdateTextIfReady() {
    LogState();
    if (!m_currentLeaderboard || !m_currentLeaderboard->service().IsSynced()) {
        return false;
    }
    const LeaderboardStanding& info = m_currentLeaderboard->service().info();
    if (info.totalPlayersCount <= 0 || info.self.rank <= 0) {
        return false;
    }
    m_message->UpdateIdentifierAndArguments(
        m_stringIdentifier, FormatPercentageText(info.progressPercentage(), m_outlineMaterial, m_percentageFontSize));
    return true;
}

}  // namespace Tandwick
