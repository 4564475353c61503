/*
 * Builds a debug page whose labels read the hint counters afresh from the player's progress, and
 * whose buttons rewrite the data behind them. Free hints are spent by walking the calendar's
 * levels in UseFreeHintsWhile, which marks the level records, then recalculates the hint amount
 * and commits. The buttons differ mainly in when that walk stops and in whether old uses are wiped
 * first. The callbacks keep references to the services fetched in Construct, so those must outlive
 * the page.
 */
#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

/// Marks the calendar's levels, from the first on, as solved with a free hint, for as long as `goOn` says.
void UseFreeHintsWhile(PlayerProgress& player, const LevelPackRegistry& registry,
                       const std::function<bool(int used)>& goOn) {
    std::optional<LevelDescription> level = registry.GetFirstLevelPack().GetFirstLevel();
    // `goOn` is asked before a level is marked and gets the number of levels passed so far. The
    // walk also ends when the levels run out, so fewer may be marked than `goOn` would allow. A
    // level that was marked before still counts in `used`.
    for (int used = 0; level && level->isValid() && goOn(used); ++used, level = level->TryGetNextLevel()) {
        LevelRecord& record = player.GetProgress().GetLevelProgress(level->levelDate());
        record.hintUsed = true;
        record.hintUsedForFree = true;
    }
    // Done once after the walk, because the loop changes just the records. It runs even when no
    // level was marked.
    player.GetProgress().RecalculateHintsAmount();
    player.CommitProgress();
}

/// Shows and changes the player's hints.
class HintsDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Hints"; }

    void Construct(IContainer& page) override {
        PlayerProgress& player = Services::Get<PlayerProgress>();
        const auto& registry = Services::Get<LevelPackRegistry>();
        page.LabelValue("Hints", [&player] { return player.GetProgress().GetHintsCurrent(); });
        page.Separator();
        page.LabelValue("Hints Initial", GameProgress::kHintsInitial);
        page.LabelValue("Hints Gained", [&player] { return player.GetProgress().CalculateTotalHintsGained(); });
        page.LabelValue("Hints Spent", [&player] { return player.GetProgress().CalculateTotalHintsSpent(); });
        page.LabelValue("Hints Spent for Free",
                        [&player] { return player.GetProgress().CalculateTotalHintsSpentForFree(); });
        page.LabelValue("Hints Infinite Mode", [&player] { return player.GetProgress().IsInfiniteHintsModeActive(); });
        page.LabelValue("Hints Adjustment", [&player] { return player.GetProgress().CurrentHintsAdjustment(); });
        page.LabelValue("Hints Tooltip Shown", [&player] { return player.GetProgress().freeHintTooltipShown.size(); });
        page.Separator();
        page.Label("Set to:");
        page.Horizontal([&player](IContainer& row) {
            for (const int count : {0, 5, 25, 200}) {
                // `count` is captured by value, since the loop variable is gone by the time of the
                // click.
                row.Button(std::to_string(count)).OnClick([&player, count] { SetHints(player.GetProgress(), count); });
            }
        });
        page.Separator();
        page.Button("Spend all free hints").OnClick([&player, &registry] { SpendAllFreeHints(player, registry); });
        page.Button("Reset all hints uses").OnClick([&player] { ResetAllHintsUses(player); });
        page.Button("Last free hint").OnClick([&player, &registry] { SimulateLastFreeHintLeft(player, registry); });
        page.Button("Fail hint").OnClick(SimulateFailHint);
    }

    /// Not committed.
    static void SetHints(GameProgress& progress, int count) {
        // Works by difference: with 7 hints and a target of 25 it adds 18, with a target of 5 it
        // adds -2.
        progress.AddHintsDebug(count - progress.GetHintsCurrent());
    }

    static void SpendAllFreeHints(PlayerProgress& player, const LevelPackRegistry& registry) {
        // The mode is asked again before each level, so if it is off at the start nothing is
        // marked.
        UseFreeHintsWhile(player, registry,
                          [&player](int) { return player.GetProgress().IsInfiniteHintsModeActive(); });
    }

    static void ResetAllHintsUses(PlayerProgress& player) {
        GameProgress& progress = player.GetProgress();
        progress.DebugResetHintsUsages();
        progress.AddHintsDebug(-progress.CurrentHintsAdjustment());
        // Follows both changes above, so that the amount is worked out from the state they leave.
        progress.RecalculateHintsAmount();
        progress.freeHintTooltipShown.clear();
        player.CommitProgress();
    }

    static void SimulateLastFreeHintLeft(PlayerProgress& player, const LevelPackRegistry& registry) {
        // Old uses go first, because `used` counts from zero and knows nothing of them.
        player.GetProgress().DebugResetHintsUsages();
        // With a total of 5 the values 0 to 3 pass, so four levels are marked and one free hint is
        // left. A total of 1 marks none.
        UseFreeHintsWhile(player, registry,
                          [&player](int used) { return used < player.GetProgress().freeHintsCountTotal() - 1; });
    }

    static void SimulateFailHint() {
        // Without a tracked hints player the click does nothing.
        if (const Ref<HintsPlayer> player = ObjectTracker::GetAny<HintsPlayer>()) {
            player->DebugFail();
        }
    }
};

REGISTER_DEBUG_MENU(HintsDebugMenu);

}  // namespace
}  // namespace Tandwick
