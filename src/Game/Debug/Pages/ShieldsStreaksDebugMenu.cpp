/*
 * Shows how the medal and daily streaks stand next to the shield figures, and rewrites recent days
 * so that a streak looks lost. OnFrame recomputes two StreakState members, and the labels made by
 * StreakBlock read those members by reference. Construct must run before OnFrame, since it sets
 * the player and registry pointers. The imitation part goes through PrepareForRestoration, which
 * edits the progress and reports whether the restore popup would show; ImitateRestoration opens
 * the scene when it says yes.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/RestoreStreakExtensions.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/RestoreStreak/RestoreStreakController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

constexpr int kAllStars = 10;
/// A daily streak's days never have all stars, so that no medal streak comes of them.
constexpr int kMostStarsOfDailyDay = 8;

/// How one kind of streak stands, refreshed while the page is shown.
struct StreakState {
    int previous = 0;
    int daysGap = 0;
    bool canRestore = false;
    int current = 0;
    bool isSafe = false;

    void Refresh(const LostStreakInfo& lost, const CurrentStreak& now, int shields) {
        previous = lost.previousStreak;
        daysGap = lost.streakDaysGap;
        // Each day of the gap needs a shield: a gap of 3 can be restored with 3 shields but not
        // with 2. Without a lost streak this is false, whatever the shields.
        canRestore = lost.isLost() && shields >= daysGap;
        current = now.days;
        isSafe = now.streakIsSafe;
    }
};

/// Shows the streaks and shields, sets the shields, and builds a lost streak to try the restore prompt with.
class ShieldsStreaksDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Shields & Streaks"; }

    void OnFrame() override {
        GameProgress& progress = m_player->GetProgress();
        const int shields = progress.GetShieldsCurrent();
        const LevelPackRegistry& registry = *m_registry;
        // Read once, so that both streaks are judged at the same moment, even around midnight.
        const DateTime now = Services::Get<ProtectedTime>().UtcNow();
        m_medal.Refresh(GetLostMedalStreakInfo(progress, registry, now),
                        GetWinStreakCurrentMedals(progress, registry, now), shields);
        m_daily.Refresh(GetLostDailyStreakInfo(progress, registry, now),
                        GetWinStreakCurrentDaily(progress, registry, now), shields);
    }

    void Construct(IContainer& page) override {
        m_player = &Services::Get<PlayerProgress>();
        m_registry = &Services::Get<LevelPackRegistry>();
        PlayerProgress& player = *m_player;
        page.LabelValue("Ignore lost streak", [&player] { return player.GetProgress().ignoreLostStreak; });
        // PrepareForRestoration ends with the same test, so this label tells how the prepared
        // progress is judged.
        ClockLabel(page, "Should show popup", [this](const ProtectedTime& clock) {
            return GeneralText(ShouldShowRestoreStreakPopup(m_player->GetProgress(), *m_registry, clock.UtcNow()));
        });
        page.Button("Reset ignore lost streak").OnClick([&player] {
            player.GetProgress().ignoreLostStreak = false;
            player.CommitProgress();
        });
        page.WithBackground([this](IContainer& block) { StreakBlock(block, "Medal streak:", m_medal); });
        page.WithBackground([this](IContainer& block) { StreakBlock(block, "Daily streak:", m_daily); });
        page.Separator();
        page.LabelValue("Shields", [&player] { return player.GetProgress().GetShieldsCurrent(); });
        page.Separator();
        page.LabelValue("ShieldsInitial", GameProgress::kShieldsInitial);
        page.LabelValue("ShieldsGained", [&player] { return player.GetProgress().CalculateTotalShieldsGained(); });
        page.LabelValue("ShieldsSpent", [&player] { return player.GetProgress().CalculateTotalShieldsSpent(); });
        page.LabelValue("ShieldsAdjustment", [&player] { return player.GetProgress().CurrentShieldsAdjustment(); });
        page.Separator();
        // Both ends of the slider agree with the clamp in SetShields, which takes the wanted
        // total, not a difference.
        page.IntSlider([&player] { return player.GetProgress().GetShieldsCurrent(); })
            .MinMax(0, GameProgress::kShieldsMax)
            .ShowValue(false)
            .OnValueChanged([&player](int shields) { SetShields(player.GetProgress(), shields); });
        page.Separator();
        page.Separator();
        page.Label("Streak restoration imitation:");
        page.Separator();
        page.Label("Previous streak:");
        SliderFor(page, m_restoreStreakPrevious, 2, 8);
        page.Label("Days missed:");
        SliderFor(page, m_restoreStreakDays, 1, 5);
        CheckBoxFor(page, "Is medal?", m_restoreStreakIsMedal);
        // The calendar is refreshed after the days were rewritten, so that it draws their new
        // state. The result is not needed here, as no scene is opened.
        ClockButton(page, "Prepare for restoration", [this](const ProtectedTime& clock) {
            PrepareForRestoration(clock.UtcNow());
            RefreshCalendarDaysVisuals(m_player->GetProgress(), clock);
        });
        ButtonAtNow(page, "Restore", [this](DateTime now) { ImitateRestoration(now); }).HideMenuOnClick();
    }

    static void StreakBlock(IContainer& block, std::string title, const StreakState& state) {
        // The label lambdas run long after this method has returned. They therefore copy orDashes,
        // a local, but keep a reference to state, which must be a member of the page and not a
        // temporary.
        const auto orDashes = [](bool shown, auto value) { return shown ? fmt::format("{}", value) : "--"; };
        block.Separator();
        block.Label(std::move(title));
        block.Separator();
        block.LabelValue("Current", [&state] { return state.current; });
        // This line and the next take turns: with a current streak of 3, "Is safe" shows a value
        // and "Can restore" shows dashes; with 0 it is the other way round.
        block.LabelValue("Is safe", [&state, orDashes] { return orDashes(state.current > 0, BoolText(state.isSafe)); });
        block.LabelValue("Can restore",
                         [&state, orDashes] { return orDashes(state.current <= 0, BoolText(state.canRestore)); });
        // Hangs on canRestore, not on whether a streak was lost: with a gap of 3 days and 2
        // shields, this line and the next both show dashes.
        block.LabelValue("Previous", [&state, orDashes] { return orDashes(state.canRestore, state.previous); });
        block.LabelValue("Days to restore", [&state, orDashes] { return orDashes(state.canRestore, state.daysGap); });
    }

    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }

    /// In memory only.
    static void SetShields(GameProgress& progress, int shieldsNew) {
        const int wanted = Clamp(shieldsNew, 0, GameProgress::kShieldsMax);
        // AddShieldsExtra takes a difference, not a total: wanting 1 while holding 3 adds -2.
        progress.AddShieldsExtra(wanted - progress.GetShieldsCurrent());
    }

    /// Empties today and the missed days, and completes the days of the streak before them. In memory only.
    bool PrepareForRestoration(DateTime now) const {
        GameProgress& progress = m_player->GetProgress();
        // Looks for the record first, so that a day without one is left alone.
        const auto resetIfPlayed = [&progress](const LevelDescription& level) {
            if (progress.TryGetLevelProgress(level.levelDate())) {
                progress.GetLevelProgress(level.levelDate()).Reset();
            }
        };
        // Walks back from today. With 2 days missed and a streak of 3, today and the 2 days before
        // it are emptied, the next 3 are completed, and the one before those is emptied as the
        // streak's border.
        std::optional<LevelDescription> level = m_registry->GetTodayLevel(now);
        resetIfPlayed(*level);
        level = level->TryGetPreviousLevel();
        for (int missed = 0; missed < m_restoreStreakDays && level; ++missed) {
            resetIfPlayed(*level);
            level = level->TryGetPreviousLevel();
        }
        for (int day = 0; day < m_restoreStreakPrevious && level; ++day) {
            const int stars = m_restoreStreakIsMedal ? kAllStars : Random::Range(0, kMostStarsOfDailyDay + 1);
            LevelRecord& record = progress.GetLevelProgress(level->levelDate());
            // Cleared before it is completed, so that nothing of the day's earlier result mixes
            // with the made-up one.
            record.Reset();
            record.OnLevelCompletedDebug(stars, kAllStars, true, 1);
            level = level->TryGetPreviousLevel();
        }
        // The calendar ran out before the border day. A streak of 2 with 1 missed day needs 5
        // levels in a row, today's included. Days changed up to here stay changed.
        if (!level) {
            return false;
        }
        // A played day here would join the completed ones and make the streak longer than the
        // slider asked for.
        resetIfPlayed(*level);
        // The shields have to cover the gap for a streak to be restorable, so they are topped up
        // when there are fewer than the missed days.
        if (progress.GetShieldsCurrent() < m_restoreStreakDays) {
            progress.AddShieldsExtra(GameProgress::kShieldsMax);
        }
        progress.ignoreLostStreak = false;
        // Comes after the last change, so that the popup's own rule judges the finished progress.
        if (ShouldShowRestoreStreakPopup(progress, *m_registry, now)) {
            return true;
        }
        Log::Error("For some unknown case we can't show the streak restoration popup. WTF?");
        return false;
    }

    void ImitateRestoration(DateTime now) const {
        // The scene is opened only for a progress that passed the popup's test; otherwise the
        // current scene stays.
        if (PrepareForRestoration(now)) {
            Scenes::SwitchTo<RestoreStreakController>();
        }
    }

    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;
    StreakState m_medal;
    StreakState m_daily;
    // This and the next field start at the lowest values of their sliders, 2 and 1.
    int m_restoreStreakPrevious = 2;
    int m_restoreStreakDays = 1;
    bool m_restoreStreakIsMedal = true;
};

REGISTER_DEBUG_MENU(ShieldsStreaksDebugMenu);

}  // namespace
}  // namespace Tandwick
