/*
 * Fills a streak board's row, unpacking both streaks and the league from the entry's raw score.
 * Widgets that aren't set are skipped.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntryStreak.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardStreakScore.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntryDaily.h"
#include "Game/Services/Leagues/LeaguesConfig.h"
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuEntryStreak);

void LeaderboardMenuEntryStreak::Init(const LeaderboardEntry& entry) {
    LeaderboardMenuEntry::Init(entry);
    if (m_score) {
        m_score->SetText(ScoreWithIcon(entry.score));
    }
    // This score is decoded at its full 64-bit width, unlike a level score, and with the streak
    // packing; the two decoders aren't interchangeable.
    const LeaderboardStreakScore streaks = LeaderboardStreakScore::DecodeRawScore(entry.score);
    if (m_regular) {
        m_regular->SetText(std::to_string(streaks.regular));
    }
    if (m_medal) {
        m_medal->SetText(std::to_string(streaks.medal));
    }
    if (m_leagueIcon) {
        m_leagueIcon->sprite = LeaguesConfig::instance().GetLeagueIcon(streaks.leagueLevel);
    }
    // The default step of 0.2 gives the podium alphas of 1.0, 0.8 and 0.6.
    ShowPodiumHighlight(m_background.Get(), entry.rank, m_backgroundAlphaStep);
}

}  // namespace Tandwick
