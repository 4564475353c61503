/*
 * Fills a level board's row by unpacking score, time and league from the one raw number in the
 * entry. Each optional widget is skipped when it isn't set, so a row layout may leave some out.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntryDaily.h"

#include <fmt/format.h>

#include "Engine/Text/CompositeFormat.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardLevelScore.h"
#include "Game/Services/Leagues/LeaguesConfig.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuEntryDaily);

std::string ScoreWithIcon(std::int64_t score) {
    // The prefix is inline sprite markup, so the text that receives it must parse markup to draw
    // the icon.
    return fmt::format("<sprite name=\"TextIconScore\"> {}", score);
}

std::string LeaderboardMenuEntryDaily::FormatTime(float seconds) {
    return TimeSpanLocalization::ToLocalizedSecondsWithPostfix(seconds);
}

void LeaderboardMenuEntryDaily::Init(const LeaderboardEntry& entry) {
    LeaderboardMenuEntry::Init(entry);
    // The decoder takes 32 bits, so the entry's 64-bit score must fit in them for the decoded
    // values to hold.
    const auto decoded = LeaderboardLevelScore::DecodeRawScore(static_cast<std::int32_t>(entry.score));
    if (m_score) {
        m_score->SetText(ScoreWithIcon(decoded.score));
    }
    if (m_time) {
        m_time->SetText(FormatTime(decoded.duration));
    }
    if (m_leagueIcon) {
        m_leagueIcon->sprite = LeaguesConfig::instance().GetLeagueIcon(decoded.leagueLevel);
    }
    ShowPodiumHighlight(m_background.Get(), entry.rank, m_backgroundAlphaStep);
}

}  // namespace Tandwick
