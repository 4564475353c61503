#pragma once

namespace Tandwick {
class IStorage;
class PlayerProgress;
}  // namespace Tandwick

/// Changes to the player's progress that several debug pages and the platform test scene offer.
namespace Tandwick::ProgressActions {

/// Rewrites every level from the calendar's first day to today's with a made-up result: completed, on its own day
/// and with all stars, each by its chance from 0 to 1. Committed, and the open calendar redrawn.
void SetRandomProgress(PlayerProgress& player, float chanceOfCompletion, float chanceOfDaily, float chanceOfAllStars);

/// Starts the player afresh: progress, the notifications prompt's record and the replay picker's marks. The progress
/// is committed, and so uploaded; the two other records follow with the next commit of everything.
void ResetProgress(PlayerProgress& player, IStorage& storage);

/// The tutorial's counters and flags, committed.
void ResetTutorial(PlayerProgress& player);

/// Moves the trusted clock into the last configured level's day, so that every level is open.
void UnlockAllLevels();

}  // namespace Tandwick::ProgressActions
