/*
 * Draws one row of the weekly board by decoding the raw score into a week's total and its
 * completed days. The base row is filled first, then the league colours, the score and the day
 * marks.
 */
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuEntryLeagues.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardWeeklyScore.h"
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuEntryLeagues);

namespace {

constexpr std::string_view kDayIcon = "<sprite name=\"TextIconScore\">";

}  // namespace

void LeaderboardMenuEntryLeagues::Init(const LeaderboardEntry& entry, std::optional<Color> background,
                                       std::optional<Color> frame) {
    LeaderboardMenuEntry::Init(entry);
    if (m_frame && frame) {
        m_frame->color = *frame;
    }
    if (m_background) {
        // Without a colour the background is switched off, so a row that is filled again does not
        // keep an old one.
        m_background->SetEnabled(background.has_value());
        if (background) {
            BodySettings body = m_background->GetBodySettings();
            body.color = *background;
            m_background->SetBodySettings(body);
        }
    }
    const LeaderboardWeeklyScore week = LeaderboardWeeklyScore::DecodeRawScore(entry.score);
    std::string days;
    if (week.isValid()) {
        for (int day = 0; day < LeaderboardWeeklyScore::kDaysInWeek; ++day) {
            // Skipped days leave no gap: days 0, 2 and 4 give three marks in a row.
            if (week.IsDayCompleted(day)) {
                days += kDayIcon;
            }
        }
    }
    if (m_score) {
        m_score->SetText(week.isValid() ? std::to_string(week.weeklyScore) : "?");
    }
    if (m_days) {
        m_days->SetText(days);
    }
}

}  // namespace Tandwick
