#pragma once

namespace Tandwick {

class LevelPackRegistry;
class PlayerProgress;
class ProtectedTime;

/// Gives back, once for each player and at no cost in shields, the streaks that the game lost after 3 June 2024.
namespace JuneLostStreakFiasco {

/// Waits for a later call while the clock is not trusted.
void TryToRestoreStreak(PlayerProgress& player, const LevelPackRegistry& registry, const ProtectedTime& time);

}  // namespace JuneLostStreakFiasco
}  // namespace Tandwick
