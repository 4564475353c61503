#pragma once

#include "Game/Debug/LocalApi/LocalApiDataGenerator.h"
#include "Modules/DebugMenu/ADebugMenu.h"

namespace Tandwick {

class OrvaneLeaderboards;

/// The widgets that fill the mock's boards with fake players.
class LocalApiGeneratePlayersSection {
public:
    void Construct(IContainer& block, OrvaneLeaderboards& boards);

private:
    void GeneratePlayers(OrvaneLeaderboards& boards, int highestLeague, DateTime now) const;

    LocalApiGenerationParams m_params;
};

/// The widgets that work the mock: its delays and outages, its players and friends, and its viewer.
class LocalApiDebugMenuSection {
public:
    void Construct(IContainer& block);

private:
    static void DrawResponseDelaySection(IContainer& block);
    void DrawViewerSection(IContainer& block);
    void DrawFriendsSection(IContainer& block, OrvaneLeaderboards& boards);

    LocalApiGeneratePlayersSection m_generation;
    std::string m_currentLeaderboardNameSelection;
    int m_createFriendsCount = 1;
    int m_findFriendsCount = 1;
};

}  // namespace Tandwick
