/*
 * Makes taps on the days of an open calendar act as test commands. A button on the page installs
 * one of three actions as the press handler of the calendars found at that moment, and each later
 * tap passes its LevelDescription to that action. The actions write a result into the player's
 * progress, open a preview, or move the trusted clock and return to the main menu. The page's
 * check boxes and slider are plain members that the actions read at the tap, so they form the
 * shared state between page and calendar.
 */
#include "Engine/Scene/SceneManager.h"
#include "Game/Debug/PageParts.h"
#include "Game/Debug/Scenes/LevelPreviewDebugSceneController.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

// Serves both as the top of the star slider and as the second argument of OnLevelCompletedDebug,
// so the slider cannot ask for more stars than that call is told of.
constexpr int kAllStars = 10;
/// Where a rewind lands: just before the day unlocks, or just after.
constexpr TimeSpan kBeforeUnlock = TimeSpan::FromSeconds(20);
constexpr TimeSpan kAfterUnlock = TimeSpan::FromSeconds(5);

/// Shows and forgets the month that the calendar opens on, and makes a tap on a day of the open calendar write a
/// result into it, preview it, or move the clock to its unlocking.
class CalendarOverridesDebugMenu final : public ADebugMenu {
    using PressAction = void (CalendarOverridesDebugMenu::*)(const LevelDescription&);

    std::string Name() const override { return "Calendar Menu"; }

    void Construct(IContainer& page) override {
        // These three services are looked up once and kept for the later taps. The trusted clock
        // is left out on purpose: TravelTo replaces it, so the actions ask Services for it at each
        // use.
        m_player = &Services::Get<PlayerProgress>();
        m_storage = &Services::Get<IStorage>();
        m_dailyBonuses = &Services::Get<DailyBonuses>();
        PlayerProgress& player = *m_player;
        page.LabelValue("Remembered month index:", [&player] { return player.GetProgress().rememberedLevelPackIndex; });
        page.Button("Reset remembered month").OnClick([&player] {
            // -1 marks that no month is remembered. This change goes through CommitProgress,
            // unlike a result written by a tap.
            player.GetProgress().rememberedLevelPackIndex = -1;
            player.CommitProgress();
        });
        page.Separator();
        page.Label("Draw progress in calendar:");
        CheckBoxFor(page, "Level completed", m_calendarLevelCompleted);
        // Hiding the block does not reset its values. The stars and the daily flag keep what was
        // last chosen and apply again once the level counts as completed.
        page.ShowIf([this] { return m_calendarLevelCompleted; },
                    [this](IContainer& block) {
                        block.Label("Level stars");
                        SliderFor(block, m_calendarOverrideStars, 0, kAllStars).ShowValue(true);
                        CheckBoxFor(block, "As daily", m_calendarOverrideDaily);
                    });
        CheckBoxFor(page, "Streak restored", m_calendarLevelStreakRestored);
        page.ShowIf([this] { return m_calendarLevelStreakRestored; },
                    [this](IContainer& block) {
                        CheckBoxFor(block, "Streak restored as daily", m_calendarLevelStreakRestoredDaily);
                    });
        OverrideButton(page, "Override & Set Progress", &CalendarOverridesDebugMenu::CalendarOverrideSetProgress);
        page.Separator();
        page.Label("Show level previews in calendar:");
        OverrideButton(page, "Override & Show Preview", &CalendarOverridesDebugMenu::CalendarOverrideShowPreview);
        page.Separator();
        page.Label("Rewind time in calendar:");
        CheckBoxFor(page, "A few moments before unlock", m_calendarRewindTimeMinuteBefore);
        OverrideButton(page, "Rewind & Go to menu", &CalendarOverridesDebugMenu::CalendarOverrideRewindTime);
    }

    // Wraps a member function of this page as a press handler. The handler holds `this` and reads
    // the settings when a day is tapped, so a check box changed after the press takes effect
    // without pressing the button again. The page therefore has to outlive the calendars that hold
    // the handler.
    void OverrideButton(IContainer& page, std::string title, PressAction action) {
        page.Button(std::move(title))
            .OnClick([this, action] {
                OverrideCalendarPressHandlers(
                    [this, action](const LevelDescription& level) { (this->*action)(level); });
            })
            .HideMenuOnClick();
    }

    /// Lasts as long as each calendar does: one opened later handles its taps as usual again.
    static void OverrideCalendarPressHandlers(const std::function<void(const LevelDescription&)>& action) {
        for (const Ref<CalendarsInfiniteList>& calendar : SceneManager::Get().FindAll<CalendarsInfiniteList>(true)) {
            calendar->SetLevelPressedHandler(action);
        }
    }

    /// Written locally only: the cloud save keeps what it had until the game commits next.
    void CalendarOverrideSetProgress(const LevelDescription& level) {
        const ProtectedTime& clock = Services::Get<ProtectedTime>();
        // Validity is tested first, so IsUnlocked is asked only of a valid level. A tap on a
        // locked day changes nothing and gives no message.
        if (!level.isValid() || !level.IsUnlocked(clock)) {
            return;
        }
        const int multiplier = m_dailyBonuses->StarsMultiplier(level.levelDate());
        LevelRecord& record = m_player->GetProgress().GetLevelProgress(level.levelDate());
        // The old record is cleared before anything is written, so taps do not add up. With "Level
        // completed" off, a tap simply erases the day's completion.
        record.Reset();
        if (m_calendarLevelCompleted) {
            record.OnLevelCompletedDebug(m_calendarOverrideStars, kAllStars, m_calendarOverrideDaily, multiplier);
        }
        record.streakRestoredDaily = m_calendarLevelStreakRestored;
        // The second box is hidden but keeps its value when the first is switched off, hence the
        // conjunction. First on and second off gives true and false here; first off and second on
        // gives false for both.
        record.streakRestoredMedal = m_calendarLevelStreakRestored && m_calendarLevelStreakRestoredDaily;
        m_storage->Commit<AllPlayersProgress>();
        RefreshCalendarDaysVisuals(m_player->GetProgress(), clock);
    }

    /// Any day, locked or not, and an invalid one too: the preview leaves at once then.
    void CalendarOverrideShowPreview(const LevelDescription& level) {
        Scenes::OpenPopup<LevelPreviewDebugSceneController>({.level = level});
    }

    void CalendarOverrideRewindTime(const LevelDescription& level) {
        // The menu context may be absent, so it is only tried for. When present, it is told of the
        // tapped level before the clock moves and the scene changes.
        if (auto* context = Services::TryGet<MenuContext>()) {
            context->OnLevelSelected(level);
        }
        const DateTime unlock = level.levelDate();
        // For an unlock at 00:00:00 the clock lands on 23:59:40 of the day before, or on 00:00:05
        // with the check box off. The clock is replaced before the scene switch so that the main
        // menu starts under the new time.
        TravelTo(m_calendarRewindTimeMinuteBefore ? unlock - kBeforeUnlock : unlock + kAfterUnlock);
        Scenes::SwitchTo<MainMenuController>();
    }

    PlayerProgress* m_player = nullptr;
    IStorage* m_storage = nullptr;
    DailyBonuses* m_dailyBonuses = nullptr;
    bool m_calendarLevelCompleted = true;
    bool m_calendarLevelStreakRestored = false;
    /// Only counts together with the daily streak's restoration.
    bool m_calendarLevelStreakRestoredDaily = false;
    int m_calendarOverrideStars = kAllStars;
    bool m_calendarOverrideDaily = true;
    bool m_calendarRewindTimeMinuteBefore = false;
};

REGISTER_DEBUG_MENU(CalendarOverridesDebugMenu);

}  // namespace
}  // namespace Tandwick
