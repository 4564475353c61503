/*
 * Turns a leaderboard entry into the texts and the background of one row. The packed score is
 * decoded once into points, time and stars, while the rank alone decides the place, the name fader
 * and the tint.
 */
#include "Game/Scenes/Menu/EventLeaderboard/EventLeaderboardEntry.h"

#include <fmt/format.h>

#include "Engine/Text/TextElement.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"

namespace Tandwick {

REGISTER_COMPONENT(EventLeaderboardEntry);

namespace {

constexpr int kTopRanks = 3;

bool IsTopRank(int rank) {
    return rank >= 1 && rank <= kTopRanks;
}

}  // namespace

void EventLeaderboardEntry::Init(const LeaderboardEntry& entry, int pointsForStar, bool ignoreTopRank) {
    // Kept in the component, so later calls of the shorter Init follow it too.
    m_ignoreTopRank = ignoreTopRank;
    Init(entry, pointsForStar);
}

void EventLeaderboardEntry::Init(const LeaderboardEntry& entry, int pointsForStar) {
    m_nameAndPlace->format.richText = false;
    // Rank 4 with the handle Ann gives "4. Ann"; a rank of 0 or less gives the handle alone.
    m_nameAndPlace->text = entry.rank <= 0 ? entry.playerHandle : fmt::format("{}. {}", entry.rank, entry.playerHandle);
    if (m_nameFader) {
        m_nameFader->SetActive(!IsTopRank(entry.rank) || m_forceEnableNameFader);
    }

    const auto decoded = LeaderboardEventScore::DecodeRawScore(entry.score, pointsForStar);
    m_score->text = fmt::format("<sprite name=\"TextIconScore\"> {}", decoded.score);
    m_time->text = TimeSpanLocalization::ToLocalizedSeconds(decoded.totalTimeSec);
    m_starsCount->text = std::to_string(decoded.stars);

    const bool isTinted = IsTopRank(entry.rank) && !m_ignoreTopRank;
    m_background->Object().SetActive(isTinted);
    if (isTinted) {
        BodySettings body = m_background->GetBodySettings();
        // With the default step of 0.3, ranks 1, 2 and 3 get an alpha of 1.0, 0.7 and 0.4.
        body.color.a = 1.0f - m_backgroundAlphaStep * static_cast<float>(entry.rank - 1);
        m_background->SetBodySettings(body);
    }
}

}  // namespace Tandwick
