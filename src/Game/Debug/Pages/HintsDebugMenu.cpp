#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

/// Marks the calendar's levels, from the first on, as solved with a free hint, for as long as `goOn` says.
void UseFreeHintsWhile(const std::function<bool(int used)>& goOn) {
    std::optional<LevelDescription> level = Services::Get<LevelPackRegistry>().GetFirstLevelPack().GetFirstLevel();
    for (int used = 0; level && level->isValid() && goOn(used); ++used, level = level->TryGetNextLevel()) {
        LevelRecord& record = CurrentProgress().GetLevelProgress(level->levelDate());
        record.hintUsed = true;
        record.hintUsedForFree = true;
    }
    CurrentProgress().RecalculateHintsAmount();
    CommitCurrentProgress();
}

/// Shows and changes the player's hints.
class HintsDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Hints"; }

    void Construct(IContainer& page) override {
        page.LabelValue("Hints", [] { return CurrentProgress().GetHintsCurrent(); });
        page.Separator();
        page.LabelValue("Hints Initial", GameProgress::kHintsInitial);
        page.LabelValue("Hints Gained", [] { return CurrentProgress().CalculateTotalHintsGained(); });
        page.LabelValue("Hints Spent", [] { return CurrentProgress().CalculateTotalHintsSpent(); });
        page.LabelValue("Hints Spent for Free", [] { return CurrentProgress().CalculateTotalHintsSpentForFree(); });
        page.LabelValue("Hints Infinite Mode", [] { return CurrentProgress().IsInfiniteHintsModeActive(); });
        page.LabelValue("Hints Adjustment", [] { return CurrentProgress().CurrentHintsAdjustment(); });
        page.LabelValue("Hints Tooltip Shown", [] { return CurrentProgress().freeHintTooltipShown.size(); });
        page.Separator();
        page.Label("Set to:");
        page.Horizontal([](IContainer& row) {
            for (const int count : {0, 5, 25, 200}) {
                row.Button(std::to_string(count)).OnClick([count] { SetHints(count); });
            }
        });
        page.Separator();
        page.Button("Spend all free hints").OnClick(SpendAllFreeHints);
        page.Button("Reset all hints uses").OnClick(ResetAllHintsUses);
        page.Button("Last free hint").OnClick(SimulateLastFreeHintLeft);
        page.Button("Fail hint").OnClick(SimulateFailHint);
    }

    /// Not committed.
    static void SetHints(int count) { CurrentProgress().AddHintsDebug(count - CurrentProgress().GetHintsCurrent()); }

    static void SpendAllFreeHints() {
        UseFreeHintsWhile([](int) { return CurrentProgress().IsInfiniteHintsModeActive(); });
    }

    static void ResetAllHintsUses() {
        GameProgress& progress = CurrentProgress();
        progress.DebugResetHintsUsages();
        progress.AddHintsDebug(-progress.CurrentHintsAdjustment());
        progress.RecalculateHintsAmount();
        progress.freeHintTooltipShown.clear();
        CommitCurrentProgress();
    }

    static void SimulateLastFreeHintLeft() {
        CurrentProgress().DebugResetHintsUsages();
        UseFreeHintsWhile([](int used) { return used < CurrentProgress().freeHintsCountTotal() - 1; });
    }

    static void SimulateFailHint() {
        if (const Ref<HintsPlayer> player = ObjectTracker::GetAny<HintsPlayer>()) {
            player->DebugFail();
        }
    }
};

REGISTER_DEBUG_MENU(HintsDebugMenu);

}  // namespace
}  // namespace Tandwick
