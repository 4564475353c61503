#pragma once

#include <optional>

#include "Engine/Core/Color.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"

namespace Tandwick {

class Image;
class ProceduralPolygon;

/// A row of a league's weekly board: place, handle, the week's score and a mark for each day played, in the colours
/// of the league.
class LeaderboardMenuEntryLeagues final : public LeaderboardMenuEntry {
public:
    void Init(const LeaderboardEntry& entry) override { Init(entry, std::nullopt, std::nullopt); }
    void Init(const LeaderboardEntry& entry, std::optional<Color> background, std::optional<Color> frame);

private:
    Ref<Text> m_days;
    Ref<ProceduralPolygon> m_background;
    Ref<Image> m_frame;

    COMPONENT(LeaderboardMenuEntryLeagues, LeaderboardMenuEntry, (m_days, m_background, m_frame))
};

}  // namespace Tandwick
