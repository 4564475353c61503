#pragma once

#include <memory>

#include "Game/Debug/Screens/LeaderboardDebugContext.h"
#include "Modules/DebugMenu/UI/DefaultContainer.h"

namespace Tandwick {

class OrvaneLeaderboards;

/// Editors of the simulated board requests: sliders and check boxes that write straight into a context's fields. Each
/// editor keeps its context alive as long as its widgets are.
namespace LeaderboardDebugContextDebugMenu {

void Construct(IContainer& container, std::shared_ptr<LeaderboardDebugContextLevelScore> context,
               OrvaneLeaderboards& boards);
void Construct(IContainer& container, std::shared_ptr<LeaderboardDebugContextStreak> context,
               OrvaneLeaderboards& boards);
void Construct(IContainer& container, std::shared_ptr<LeaderboardDebugContextWeekly> context,
               OrvaneLeaderboards& boards);

/// Makes the local mock answer the next requests for the board as the context says: after its delay, or with an
/// outage, and with a board of made-up opponents and cheaters around the player's own score at the wanted place.
template <ILeaderboardScore T>
void SimulateRequest(const LeaderboardDebugContextBase<T>& context, const std::string& boardName,
                     RandomGenerator& random);

/// The number of days set in a week's mask, and the mask of the first `days` days of the week.
int DaysCompleted(int levelsCompletedMask);
int FirstDaysMask(int days);

}  // namespace LeaderboardDebugContextDebugMenu
}  // namespace Tandwick
