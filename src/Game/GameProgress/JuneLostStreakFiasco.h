#pragma once

/// Gives back, once for each player and at no cost in shields, the streaks that the game lost after 3 June 2024.
namespace Tandwick::JuneLostStreakFiasco {

/// Waits for a later call while the clock is not trusted.
void TryToRestoreStreak();

}  // namespace Tandwick::JuneLostStreakFiasco
