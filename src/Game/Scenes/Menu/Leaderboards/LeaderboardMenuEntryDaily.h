#pragma once

#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"

namespace Tandwick {

class Image;
class ProceduralPolygon;

/// A row of a level's board: place, handle, score, completion time and league.
class LeaderboardMenuEntryDaily final : public LeaderboardMenuEntry {
public:
    void Init(const LeaderboardEntry& entry) override;

    /// "12.50 s": the time to the hundredth and the translated postfix.
    static std::string FormatTime(float seconds);

private:
    Ref<Text> m_time;
    Ref<Image> m_leagueIcon;
    Ref<ProceduralPolygon> m_background;
    float m_backgroundAlphaStep = 0.3f;

    COMPONENT(LeaderboardMenuEntryDaily, LeaderboardMenuEntry,
              (m_time, m_leagueIcon, m_background, m_backgroundAlphaStep))
};

/// The score with its icon in front, as every row writes it.
std::string ScoreWithIcon(std::int64_t score);

}  // namespace Tandwick
