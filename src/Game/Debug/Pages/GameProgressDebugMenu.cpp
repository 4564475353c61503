/*
 * Puts the player's level records, the marks of the replay picker and the game clock into chosen
 * states, and resets what is stored. The bulk actions walk the configured levels through
 * ForEachConfiguredLevel, and those offered with and without today go through ApplyToAllLevels.
 * What lasts differs by action: some change the progress in memory alone, while others commit once
 * at the end. Construct looks up the services and hands them to these functions from the button
 * callbacks, so the work happens at the press and not when the page is built.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/Codec.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Debug/Overlays/LogConsole.h"
#include "Game/Debug/PageParts.h"
#include "Game/Debug/ProgressActions.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Levels/ShuffledLevels.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Modules/ProtectedTime/DebugClocks.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

constexpr int kAllStars = 10;
// How far ahead of the next level's date UnlockNextLevelSoon sets the clock, which leaves a moment
// to watch the unlock happen.
constexpr TimeSpan kBeforeNextUnlock = TimeSpan::FromSeconds(5);

/// Every configured level, today's too unless `exceptToday`.
void ApplyToAllLevels(const LevelPackRegistry& registry, const std::function<void(const LevelDescription&)>& action,
                      bool exceptToday, const ProtectedTime& clock) {
    ForEachConfiguredLevel(registry, [&](const LevelDescription& level) {
        // The clock is consulted only when today is to be left out; otherwise each level goes
        // straight to the action.
        if (!exceptToday || !level.IsToday(clock)) {
            action(level);
        }
    });
}

/// Two buttons: one for every level, and one for all but today's. Each is handed the clock of the press.
void WithAndWithoutToday(IContainer& page, std::string_view title,
                         const std::function<void(bool exceptToday, const ProtectedTime& clock)>& action) {
    // The action is captured by copy, because the parameter is a reference that may be gone when
    // the button is pressed. The title "10 stars all" gives a second button "10 stars all except
    // today".
    ClockButton(page, std::string(title), [action](const ProtectedTime& clock) { action(false, clock); });
    ClockButton(page, fmt::format("{} except today", title),
                [action](const ProtectedTime& clock) { action(true, clock); });
}

/// In memory only.
void ShuffledLevelsMarkPlayed(PlayerProgress& player, const LevelPackRegistry& registry, bool exceptToday,
                              const ProtectedTime& clock) {
    ApplyToAllLevels(
        registry,
        [&player](const LevelDescription& level) {
            player.GetProgress().GetLevelProgress(level.levelDate()).OnLevelStarted();
        },
        exceptToday, clock);
}

/// In memory only.
void ShuffledLevelsMarkCompleted(PlayerProgress& player, const LevelPackRegistry& registry, bool exceptToday,
                                 const ProtectedTime& clock) {
    ApplyToAllLevels(
        registry,
        [&player](const LevelDescription& level) {
            LevelRecord& record = player.GetProgress().GetLevelProgress(level.levelDate());
            // The level is started before it is completed, and the record is not reset first,
            // unlike in CompleteEveryLevel.
            record.OnLevelStarted();
            record.OnLevelCompletedDebug(kAllStars, kAllStars, false, 1);
        },
        exceptToday, clock);
    // Done once, after all the records have changed, so that the calendar is drawn from the final
    // state.
    RefreshCalendarDaysVisuals(player.GetProgress(), clock);
}

/// Committed: the marks replace the earlier ones.
void ShuffledLevelsMarkSelected(IStorage& storage, const LevelPackRegistry& registry, bool exceptToday,
                                const ProtectedTime& clock) {
    auto& marks = storage.GetRef<ShuffledLevelsData>();
    // Clearing first keeps a second press from listing levels twice. It also means that the
    // "except today" button removes a mark that today's level had before.
    marks.Reset();
    ApplyToAllLevels(
        registry,
        [&marks](const LevelDescription& level) {
            marks.markedLevels.push_back(ShuffledLevelsData::GetLevelId(level));
        },
        exceptToday, clock);
    storage.Commit(marks);
}

/// The picker commits its mark; the attempt stays in memory.
void ShuffledLevelsSelectWithoutLaunching(ShuffledLevels& shuffled, PlayerProgress& player) {
    const LevelDescription picked = shuffled.SelectNextLevel();
    // The picker can come back without a valid level; then no record is touched.
    if (picked.isValid()) {
        player.GetProgress().GetLevelProgress(picked.levelDate()).OnLevelStarted();
    }
}

void ShuffledLevelsLaunchNext(ShuffledLevels& shuffled, const ProtectedTime& clock) {
    // The pick comes before the checks, so the picker has already moved on when a locked level
    // ends the launch here.
    const LevelDescription picked = shuffled.SelectNextLevel();
    if (!picked.isValid() || !picked.IsUnlocked(clock)) {
        return;
    }
    // The pack's visuals and the level's template are requested before the scene switch, so that
    // the gameplay scene is entered with them already asked for.
    Services::Get<IMonthlyContext>().SetActiveVisuals(picked.levelPack());
    Services::Get<LevelLoader>().LoadSync(picked.levelTemplateName());
    Scenes::SwitchTo<GameSceneController>({.analyticsLevelLaunchedFrom = "Debug",
                                           .backToMenuScreen = BackToMenu::Screen::Calendar,
                                           .level = picked,
                                           .startReason = LevelStartReason::NewLevel});
}

/// Committed. Future levels too, as far as the calendar is configured.
void CompleteEveryLevel(PlayerProgress& player, const LevelPackRegistry& registry) {
    ForEachConfiguredLevel(registry, [&player](const LevelDescription& level) {
        LevelRecord& record = player.GetProgress().GetLevelProgress(level.levelDate());
        // Wipes the earlier record first, so each level ends in the same state whatever was played
        // before.
        record.Reset();
        record.OnLevelCompletedDebug(kAllStars, kAllStars, true, 1);
    });
    // One commit for the whole walk, rather than one for each level.
    player.CommitProgress();
}

/// Forgets every preference. The controller reads the progress afresh from the emptied storage at its next use, so
/// the old progress is neither kept nor uploaded again.
void FullReset(OrvaneController& controller, IStorage& storage) {
    // Both copies have to go: with the local storage emptied alone, the cloud save would remain.
    controller.ClearCloudSave();
    storage.ResetAll();
}

void UnlockNextLevelSoon(const LevelPackRegistry& registry) {
    // The clock is replaced before today's level is looked up, so "today" is judged by the new
    // clock. If there is no next level, the new clock stays in place and its time is not set here.
    auto& clock = ProtectedTimeHelpers::SetNewProtectedTime<TimeTravelerTime>();
    const LevelDescription today = registry.GetTodayLevel(clock);
    if (const std::optional<LevelDescription> next = today.TryGetNextLevel()) {
        // If the next level's date is a midnight, the clock is set to 23:59:55 of the evening
        // before, and the level is five seconds away.
        clock.SetCurrentTime(next->levelDate() - kBeforeNextUnlock);
        clock.SynchroniseTime();
    }
}

void LogPlayerProgress() {
    // Both services are looked up with TryGet, so the button also works before a player exists.
    // The console opens in either case, to show the progress or the note that there is none.
    if (auto* player = Services::TryGet<PlayerProgress>(); player) {
        Log::Info("[DEBUG MENU] Progress:\n{}", ToJson(player->GetProgress(), JsonStyle::Stored, true));
    } else {
        Log::Info("[DEBUG MENU] Progress is null");
    }
    if (auto* console = Services::TryGet<LogConsole>()) {
        console->Show();
    }
}

/// Puts the player's calendar into any state, drives the replay picker, and resets what is stored.
class GameProgressDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Game Progress"; }

    void Construct(IContainer& page) override {
        // These locals are references to the services, so the callbacks that capture them with &
        // stay valid after Construct returns, for as long as the services live. A local held by
        // value and captured the same way would dangle.
        PlayerProgress& player = Services::Get<PlayerProgress>();
        const auto& registry = Services::Get<LevelPackRegistry>();
        auto& storage = Services::Get<IStorage>();
        auto& shuffled = Services::Get<ShuffledLevels>();
        auto& controller = Services::Get<OrvaneController>();
        auto& analytics = Services::Get<Analytics>();
        page.Separator();
        page.Label("Chance of level completion:");
        SliderFor(page, m_chanceOfCompletion, 0.0f, 1.0f);
        page.Label("Chance of being completed daily:");
        SliderFor(page, m_chanceOfDaily, 0.0f, 1.0f);
        page.Label("Chance of collecting all stars:");
        SliderFor(page, m_chanceOfAllStars, 0.0f, 1.0f);
        // The chances are read through this at the press, so the sliders' latest positions count.
        page.Button("Set Random Progress").OnClick([this, &player] {
            ProgressActions::SetRandomProgress(player, m_chanceOfCompletion, m_chanceOfDaily, m_chanceOfAllStars);
        });
        page.Separator();
        page.Label("Time Hacks:");
        page.Button("Unlock Next Level Soon").OnClick([&registry] { UnlockNextLevelSoon(registry); }).HideMenuOnClick();
        page.Button("Unlock All").OnClick(ProgressActions::UnlockAllLevels).HideMenuOnClick();
        page.Separator();
        page.Label("Shuffled Levels:");
        WithAndWithoutToday(page, "Mark all as played",
                            [&player, &registry](bool exceptToday, const ProtectedTime& clock) {
                                ShuffledLevelsMarkPlayed(player, registry, exceptToday, clock);
                            });
        WithAndWithoutToday(page, "Mark all as selected",
                            [&storage, &registry](bool exceptToday, const ProtectedTime& clock) {
                                ShuffledLevelsMarkSelected(storage, registry, exceptToday, clock);
                            });
        // Shares its in-memory effect with "Mark all as played", whereas "Mark all as selected"
        // commits. "Complete Everything" below is the variant that commits completed levels.
        WithAndWithoutToday(page, "10 stars all", [&player, &registry](bool exceptToday, const ProtectedTime& clock) {
            ShuffledLevelsMarkCompleted(player, registry, exceptToday, clock);
        });
        page.Button("Reset selected levels").OnClick([&shuffled] { shuffled.Reset(); });
        page.Label("");
        page.Button("Select Without Launching").OnClick([&shuffled, &player] {
            ShuffledLevelsSelectWithoutLaunching(shuffled, player);
        });
        ClockButton(page, "Launch Next",
                    [&shuffled](const ProtectedTime& clock) { ShuffledLevelsLaunchNext(shuffled, clock); });
        // Given as a function that reads the storage on each call, so the count can follow the
        // marks as the buttons above change them.
        page.LabelValue("Previously selected:", [&storage] {
            return static_cast<int>(storage.GetRef<ShuffledLevelsData>().markedLevels.size());
        });
        page.Separator();
        page.Button("Complete Everything").OnClick([&player, &registry] { CompleteEveryLevel(player, registry); });
        page.Button("Reset Progress").OnClick([&player, &storage] { ProgressActions::ResetProgress(player, storage); });
        // Leaves the local progress alone; the full reset below is the action that clears both.
        page.Button("Clear Cloud Save").OnClick([&controller] { controller.ClearCloudSave(); });
        page.Button("Clear Analytics Data").OnClick([&analytics] { analytics.ResetData(); });
        page.Separator();
        page.Button("[FULL RESET]")
            .OnClick([&controller, &storage] { FullReset(controller, storage); })
            .HideMenuOnClick();
        page.Separator();
        page.Button("Log player progress").OnClick(LogPlayerProgress).HideMenuOnClick();
    }

    // Chances from 0 to 1, kept only in this page object, so a new one starts again from these
    // values.
    float m_chanceOfCompletion = 0.5f;
    float m_chanceOfDaily = 0.5f;
    float m_chanceOfAllStars = 0.25f;
};

REGISTER_DEBUG_MENU(GameProgressDebugMenu);

}  // namespace
}  // namespace Tandwick
