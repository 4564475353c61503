#pragma once

#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"

namespace Tandwick {

class Image;
class ProceduralPolygon;

/// A row of the streak board: place, handle, the daily and the medal streak, and league.
class LeaderboardMenuEntryStreak final : public LeaderboardMenuEntry {
public:
    void Init(const LeaderboardEntry& entry) override;

private:
    Ref<Text> m_medal;
    Ref<Text> m_regular;
    Ref<Image> m_leagueIcon;
    Ref<ProceduralPolygon> m_background;
    float m_backgroundAlphaStep = 0.2f;

    COMPONENT(LeaderboardMenuEntryStreak, LeaderboardMenuEntry,
              (m_medal, m_regular, m_leagueIcon, m_background, m_backgroundAlphaStep))
};

}  // namespace Tandwick
