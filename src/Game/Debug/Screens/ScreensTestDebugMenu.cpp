/*
 * Adds a debug page that brings the player's progress or the clock into a chosen state and then
 * opens the screen that reacts to it. The page owns one object per situation, and each of these
 * builds its own widgets and keeps the choices made in them. The calendar situations share one
 * pattern: fake plays on the progress in memory, get a snapshot of the state before the last play,
 * and open the calendar with both, so that it animates the difference. The gameplay situation acts
 * on the running level instead, and the anniversary one moves the clock.
 */
#include "Engine/Data/EnumNames.h"
#include "Game/Debug/PageParts.h"
#include "Game/Debug/ScrollListSamples/GameController.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Helpers/Anniversary.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Play/OriginalSaveState.h"
#include "Game/Scenes/Gameplay/GameHacks.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationRequest.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/EventLevelIndicator.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Skins/CollectionUnlockStatus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

// The stars of one level as the fake plays count them. The sliders' upper ends, the snapshot's
// total and the way a month's stars are spread over days all depend on it.
constexpr int kAllStars = 10;
/// Into the anniversary, so that it has begun whatever the time of day.
constexpr TimeSpan kIntoAnniversary = TimeSpan::FromDays(14) + TimeSpan::FromHours(2);

/// The calendar's day before, or none on its first day, before which come the practice levels, which have no day.
std::optional<LevelDescription> DayBefore(const LevelDescription& level) {
    std::optional<LevelDescription> before = level.TryGetPreviousLevel();
    return before && !before->isPractice() ? before : std::nullopt;
}

/// Fakes plays of the calendar on the player's record in memory, all at one moment of the trusted clock.
class FakePlays {
public:
    FakePlays(GameProgress& progress, const LevelPackRegistry& registry, const WinStreakRewards& rewards, DateTime now)
        : progress(progress), m_registry(registry), m_rewards(rewards), m_now(now) {}

    LevelDescription Today() const { return m_registry.GetTodayLevel(m_now); }

    // Describes the progress as it stands at the call, so the moment of the call matters. The skin
    // screens call it just before they complete `level`; the open animation calls it afterwards
    // and then takes the play's gains back out.
    std::shared_ptr<const OriginalSaveState> SnapshotBefore(const LevelDescription& level) const {
        return OriginalSaveState::Create(level, progress, m_rewards, m_registry, m_now);
    }

    // Like the snapshot, this is computed from the progress at the moment of the call.
    CollectionUnlockStatus UnlockStatusOf(const LevelPackDescription& pack) const {
        return CollectionUnlockStatus::Create(pack, progress, m_registry, m_now);
    }

    // Works on the record of the level's date, the same one that GetLevelProgress gives to callers
    // who reset or edit it directly.
    void Complete(const LevelDescription& level, int stars, bool isDaily, int multiplier = 1) const {
        progress.GetLevelProgress(level.levelDate()).OnLevelCompletedDebug(stars, kAllStars, isDaily, multiplier);
    }

    // The player's own progress, not a copy: resets and completions made through it are seen by
    // the rest of the game.
    GameProgress& progress;

private:
    const LevelPackRegistry& m_registry;
    const WinStreakRewards& m_rewards;
    // Fixed for the whole run, so that today's level, the snapshot and the unlock status agree
    // even if midnight passes between two steps.
    const DateTime m_now;
};

/// What the calendar's screens fake their plays with. Every service outlives the page; the clock does not, as the
/// page travels in time, so each play is handed the time of its button's press.
struct CalendarPlayer {
    PlayerProgress& player;
    const LevelPackRegistry& registry;
    const WinStreakRewards& rewards;

    // Takes the progress from the player at each press, so a run starts from whatever the earlier
    // ones left behind.
    FakePlays Begin(DateTime now) const { return FakePlays(player.GetProgress(), registry, rewards, now); }
};

/// Opens the calendar as a level's end would, so that it plays its rewards from `before` to the progress of now.
void ShowCalendarAfter(const LevelDescription& level, std::shared_ptr<const OriginalSaveState> before) {
    Scenes::SwitchTo<CalendarMenuController>(
        {.starAnimationLevel = level, .starAnimationOriginalState = std::move(before)});
}

/// One situation that the page sets up and shows.
class IScreen {
public:
    // Widgets built by Construct call back into the screen object, so it has to live as long as
    // they do.
    virtual ~IScreen() = default;
    virtual std::string title() const = 0;
    virtual void Construct(IContainer& container) = 0;
};

/// Shortcuts inside a level, and its notifications on demand.
class ScreensTestDebugMenuGameplay final : public IScreen {
public:
    explicit ScreensTestDebugMenuGameplay(PlayerProgress& player) : m_player(player) {}

    // Boost.Describe knows only the names listed in the macro below, so a new type has to be added
    // there too, and to EnqueueAllTypes if it should be part of that button.
    enum class TestNotificationType { EventLevelIndicator, MissionFail, MissionSuccess, MissionActive, FruitEaten };
    BOOST_DESCRIBE_NESTED_ENUM(TestNotificationType, EventLevelIndicator, MissionFail, MissionSuccess, MissionActive,
                               FruitEaten)

    std::string title() const override { return "Gameplay"; }

    void Construct(IContainer& page) override {
        // Passed as a function, because the level and its attempts can change while the page
        // exists.
        page.LabelValue("Level attempt:", [this] { return GetLevelAttemptNumber(); });
        page.Button("Collect one star").OnClick(GameHacks::CollectOneStar).HideMenuOnClick();
        page.Button("Collect stars").OnClick(GameHacks::CollectAllStars).HideMenuOnClick();
        page.Button("Collect stars and eat candy").OnClick(GameHacks::CollectAllStarsAndEatCandy).HideMenuOnClick();
        page.Button("Eat candy").OnClick(GameHacks::EatCandy).HideMenuOnClick();
        page.Button("Collect quest element").OnClick(GameHacks::CollectOneQuestElement).HideMenuOnClick();
        page.Button("Collect all quest elements").OnClick(GameHacks::CollectAllQuestElements).HideMenuOnClick();
        page.Separator();
        page.Label("Test notification type:");
        page.Dropdown(m_testNotificationType).OnValueChanged([this](TestNotificationType type) {
            m_testNotificationType = type;
        });
        page.Label("Quest element type:");
        page.Dropdown(m_questElementTypeIdForNotification).OnValueChanged([this](QuestElementTypeId type) {
            m_questElementTypeIdForNotification = type;
        });
        page.Label("Event mission type:");
        page.Dropdown(m_eventMissionTypeIdForNotification).OnValueChanged([this](EventMissionTypeId type) {
            m_eventMissionTypeIdForNotification = type;
        });
        page.Label("Quantity param for notification:");
        page.IntSlider(m_quantityParamForNotification).OnValueChanged([this](int quantity) {
            m_quantityParamForNotification = quantity;
        });
        page.Button("Show notification")
            .OnClick([this] { EnqueueNotification(m_testNotificationType); })
            .HideMenuOnClick();
        page.Button("Enqueue all notification types").OnClick([this] { EnqueueAllTypes(); }).HideMenuOnClick();
    }

private:
    // Gives "?" without a level to speak of, "tutorial" in the tutorial, "# 3" for a record with
    // three attempts, and "first?" when the level has no record yet.
    std::string GetLevelAttemptNumber() const {
        // Tutorial and practice levels are launched by their number, without a day of the calendar.
        const Ref<GameSceneController> game = ObjectTracker::GetAny<GameSceneController>();
        if (!game || (!game->isTutorialOrPractice() && !game->settings().level.isValid())) {
            return "?";
        }
        if (game->settings().isTutorial) {
            return "tutorial";
        }
        const GameProgress& progress = m_player.GetProgress();
        // Practice levels are recorded by their id and calendar levels by their date, so the kind
        // of level decides where to look.
        const LevelRecord* record = game->isPractice()
                                        ? progress.TryGetPracticeLevelProgress(game->practiceLevelId())
                                        : progress.TryGetLevelProgress(game->settings().level.levelDate());
        return record ? fmt::format("# {}", record->attemptsTotal) : "first?";
    }

    /// Outside a level there is nobody to show them, and nothing happens.
    void EnqueueNotification(TestNotificationType type) const {
        // The indicator plays its animation on its own object and does not pass through the
        // notification manager, so it is handled before the manager is looked up.
        if (type == TestNotificationType::EventLevelIndicator) {
            if (const Ref<EventLevelIndicator> indicator = ObjectTracker::GetAny<EventLevelIndicator>()) {
                indicator->PlayCurrentEventLevelCompletedAnimation();
            }
            return;
        }
        const Ref<GameplayNotificationManager> manager = ObjectTracker::GetAny<GameplayNotificationManager>();
        if (!manager) {
            return;
        }
        if (type == TestNotificationType::FruitEaten) {
            // The one quantity fills both counts: with 3 on the slider, three items were collected
            // and the sequence stands at three.
            manager->ShowNotification(
                {.Type = GameplayNotificationType::QuestProgress,
                 .Payload = QuestItemCollectedPayload{.collectedCount = m_quantityParamForNotification,
                                                      .itemId = m_questElementTypeIdForNotification,
                                                      .totalSequenceCollected = m_quantityParamForNotification}});
            return;
        }
        // Only the goal and the type are set; the mission's other fields keep their defaults. The
        // three mission notifications differ just in the state passed beside it.
        const EventMission mission{.goalValue = m_quantityParamForNotification,
                                   .missionId = m_eventMissionTypeIdForNotification};
        manager->ShowNotification({.Type = GameplayNotificationType::Mission,
                                   .Payload = MissionNotificationPayload{mission, MissionState(type)}});
    }

    // All types use the values chosen on the page at the press, so the three mission notifications
    // share one mission type and one goal.
    void EnqueueAllTypes() const {
        for (const TestNotificationType type : {TestNotificationType::MissionActive, TestNotificationType::MissionFail,
                                                TestNotificationType::MissionSuccess, TestNotificationType::FruitEaten,
                                                TestNotificationType::EventLevelIndicator}) {
            EnqueueNotification(type);
        }
    }

    // Called for the mission types only, since EnqueueNotification has returned by then for the
    // other two. The default branch therefore stands for MissionActive.
    static MissionSequenceState MissionState(TestNotificationType type) {
        switch (type) {
            case TestNotificationType::MissionFail:
                return MissionSequenceState::Failed;
            case TestNotificationType::MissionSuccess:
                return MissionSequenceState::Completed;
            default:
                return MissionSequenceState::Active;
        }
    }

    PlayerProgress& m_player;
    EventMissionTypeId m_eventMissionTypeIdForNotification = EventMissionTypeId::EVENT_MISSION_ALL_STARS;
    // Read as a mission's goal or as the number of fruits eaten, depending on the notification.
    int m_quantityParamForNotification = 0;
    QuestElementTypeId m_questElementTypeIdForNotification = QuestElementTypeId::Apple;
    TestNotificationType m_testNotificationType = TestNotificationType::FruitEaten;
};

/// The calendar's rewards after today's level, with whatever the level gave.
class ScreensTestDebugMenuCalendarOpenAnimation final : public IScreen {
public:
    explicit ScreensTestDebugMenuCalendarOpenAnimation(CalendarPlayer calendar) : m_calendar(calendar) {}

    std::string title() const override { return "Calendar - Open"; }

    void Construct(IContainer& page) override {
        CheckBoxFor(page, "As Daily", m_calendarAsDaily);
        CheckBoxFor(page, "CrownCollected", m_crownCollected);
        page.Label("Previous stars count:");
        SliderFor(page, m_calendarPreviousStars, 0, kAllStars);
        page.Label("New stars count:");
        SliderFor(page, m_calendarNewStars, 0, kAllStars);
        page.Label("Stars multiplier:");
        SliderFor(page, m_starsMultiplier, 1, 4);
        CheckBoxFor(page, "Show streak increase", m_showStreakIncrease);
        CheckBoxFor(page, "Show shield acquired", m_showShieldAcquired);
        CheckBoxFor(page, "Show hint acquired", m_showHintAcquired);
        // These three describe the snapshot alone: a ticked bookmark counts as already held before
        // the play. They change nothing in the progress.
        page.Label("Previous bookmarks:");
        CheckBoxFor(page, "Daily play", m_dailyPlayAcquired);
        CheckBoxFor(page, "Month complete", m_monthCompleteAcquired);
        CheckBoxFor(page, "Perfect month", m_perfectMonthAcquired);
        ButtonAtNow(page, "Show Calendar Screen", [this](DateTime now) {
            ShowCalendarOpenAnimation(now);
        }).HideMenuOnClick();
    }

private:
    /// In memory only: the progress as after the faked play, and a snapshot of the state before it.
    void ShowCalendarOpenAnimation(DateTime now) const {
        // The order is play first, snapshot second. The progress is brought to its final state,
        // and the snapshot taken from it is then edited backwards until it describes the moment
        // before today's last play.
        const FakePlays plays = m_calendar.Begin(now);
        const LevelDescription today = plays.Today();
        // A streak can only grow if it reached yesterday, so yesterday is replaced by a daily play
        // with all ten stars. On the calendar's first day there is no yesterday and the step is
        // skipped.
        if (const auto yesterday = DayBefore(today); yesterday && m_showStreakIncrease) {
            plays.progress.GetLevelProgress(yesterday->levelDate()).Reset();
            plays.Complete(*yesterday, kAllStars, true);
        }
        // Complete finds the same record by its date, so this reference also sees the plays that
        // follow and can be edited after them.
        LevelRecord& record = plays.progress.GetLevelProgress(today.levelDate());
        record.Reset();
        // Zero previous stars stand for a level not completed before, so no earlier play is
        // recorded at all. Otherwise the earlier play is entered as one that was not daily.
        if (m_calendarPreviousStars > 0) {
            plays.Complete(today, m_calendarPreviousStars, false);
        }
        // Has to be read between the two plays: it includes the previous stars but not the new
        // ones. The snapshot below comes too late for this and gets this value put in.
        const CollectionUnlockStatus collectionBefore = plays.UnlockStatusOf(today.levelPack());
        plays.Complete(today, m_calendarNewStars, m_calendarAsDaily, m_starsMultiplier);
        // Written after the plays, so the check boxes decide the rewards whatever the completion
        // itself has set.
        record.shieldsAcquired = m_showShieldAcquired ? 1 : 0;
        record.hintsAcquired = m_showHintAcquired ? 1 : 0;
        // Makes the record read as if all stars had been collected in a single try, both for daily
        // plays and for plays of any kind, whatever the star sliders say.
        if (m_crownCollected) {
            record.daily.maxStarsCollectedOneTry = record.daily.starsTotal;
            record.any.maxStarsCollectedOneTry = record.any.starsTotal;
        }
        // The snapshot is shared as const, so a copy is made that can be edited.
        auto before = std::make_shared<OriginalSaveState>(*plays.SnapshotBefore(today));
        // Filled by position: daily play, month complete, perfect month.
        before->bookmarkState = {m_dailyPlayAcquired, m_monthCompleteAcquired, m_perfectMonthAcquired};
        // Today's level as it was before the new play: 4 previous stars give a completed level
        // with 4 of 10, and 0 give one not completed.
        before->levelProgress = {.completed = m_calendarPreviousStars > 0,
                                 .starsTotal = kAllStars,
                                 .starsCollected = m_calendarPreviousStars};
        before->collectionUnlockStatus = collectionBefore;
        // The snapshot already counts the shield given above. If it holds 1 for the level and 3 in
        // total, it goes back to 0 and 2, and the calendar has one shield to show as new.
        if (m_showShieldAcquired) {
            --before->levelShieldsAcquired;
            --before->shieldsTotal;
        }
        if (m_showHintAcquired) {
            --before->levelHintsAcquired;
            --before->hintsTotal;
        }
        // Cleared only when the play gave the crown; otherwise the snapshot keeps what it found.
        if (m_crownCollected) {
            before->crownCollected = false;
        }
        // One streak steps back by a day, never both. With ten new stars and a medal streak of 3
        // the snapshot gets 2; with seven new stars the medal streak stays and the daily one steps
        // back.
        if (m_showStreakIncrease) {
            if (before->winStreakMedal >= 1 && m_calendarNewStars >= kAllStars) {
                --before->winStreakMedal;
            } else {
                --before->winStreakDaily;
            }
        }
        ShowCalendarAfter(today, std::move(before));
    }

    CalendarPlayer m_calendar;
    // The starting values describe a first daily play of the level that takes all ten stars and
    // the crown and extends the streak.
    bool m_calendarAsDaily = true;
    bool m_crownCollected = true;
    int m_calendarPreviousStars = 0;
    int m_calendarNewStars = kAllStars;
    int m_starsMultiplier = 1;
    bool m_showStreakIncrease = true;
    bool m_showShieldAcquired = false;
    bool m_showHintAcquired = false;
    bool m_dailyPlayAcquired = false;
    bool m_monthCompleteAcquired = false;
    bool m_perfectMonthAcquired = false;
};

/// The unlock of one of a month's looks, from just below its stars to just above.
class ScreensTestDebugMenuCalendarSkinUnlock final : public IScreen {
public:
    explicit ScreensTestDebugMenuCalendarSkinUnlock(CalendarPlayer calendar) : m_calendar(calendar) {}

    std::string title() const override { return "Calendar - Glumph skin"; }

    void Construct(IContainer& page) override {
        // The list is kept in a member and the selection starts from its first pack, so an empty
        // list has to end the page here: front() needs an element.
        m_allPacks = m_calendar.registry.GetUniqueLevelPacks();
        if (m_allPacks.empty()) {
            return;
        }
        m_selectedPack = m_allPacks.front();
        page.Label("Month / Pack:");
        page.Dropdown(m_selectedPack, m_allPacks)
            .CustomNaming([](const LevelPackDescription& pack) {
                // Gives names such as "2024/5 - " followed by the id of the pack's visuals; the
                // month has no leading zero.
                return fmt::format("{}/{} - {}", pack.packDate().Year(), pack.packDate().Month(),
                                   pack.levelPack().seasonalVisuals->visualsId);
            })
            .OnValueChanged([this](const LevelPackDescription& pack) { m_selectedPack = pack; });
        page.Label("Skin type:");
        page.Dropdown(m_slotType).OnValueChanged([this](CollectionUnlockStatus::SlotType slot) { m_slotType = slot; });
        page.Label("Extra stars:");
        // The limit of 9 matters. The unlock is shown by replaying one day of ten stars, so with
        // 10 extra stars or more the state before that play would already have reached the
        // requirement.
        page.IntSlider(m_extraStars).MinMax(0, 9).OnValueChanged([this](int stars) { m_extraStars = stars; });
        ButtonAtNow(page, "Show skin unlock", [this](DateTime now) { ShowCalendarSkinUnlock(now); }).HideMenuOnClick();
    }

private:
    void ShowCalendarSkinUnlock(DateTime now) const {
        const FakePlays plays = m_calendar.Begin(now);
        const LevelDescription first = m_selectedPack.GetFirstLevel();
        const int month = first.levelDate().Month();
        // Empties the month's records from the pack's first day onwards, so that the player's real
        // stars do not count towards the unlock. The walk ends at the first level of another
        // month, at an invalid level or where the calendar has no next one.
        for (std::optional<LevelDescription> level = first;
             level && level->isValid() && level->levelDate().Month() == month; level = level->TryGetNextLevel()) {
            plays.progress.GetLevelProgress(level->levelDate()).Reset();
        }
        // For a look that needs 50 stars, with 3 extra, the total is 53.
        const int total =
            plays.UnlockStatusOf(m_selectedPack).GetSlotStatus(m_slotType).starsRequiredAbsolute + m_extraStars;
        std::optional<LevelDescription> level = first;
        // Spreads the total over consecutive days, at most ten stars each: 53 stars become five
        // days of 10 and one of 3. The max turns the last step, 3 minus 10, into 0 and so ends the
        // loop.
        for (int remaining = total; remaining > 0 && level; remaining = std::max(0, remaining - kAllStars)) {
            plays.Complete(*level, std::min(remaining, kAllStars), false);
            level = level->TryGetNextLevel();
        }
        // Takes the first day out again, so that its play becomes the one that unlocks. In the
        // example the snapshot holds 43 stars, below the 50 needed, and the play below brings them
        // back to 53.
        plays.progress.GetLevelProgress(first.levelDate()).Reset();
        const std::shared_ptr<const OriginalSaveState> before = plays.SnapshotBefore(first);
        // The same number of stars that the loop gave this day, so the month ends at the total
        // again.
        plays.Complete(first, std::min(total, kAllStars), false);
        ShowCalendarAfter(first, before);
    }

    CalendarPlayer m_calendar;
    LevelPackDescription m_selectedPack;
    std::vector<LevelPackDescription> m_allPacks;
    CollectionUnlockStatus::SlotType m_slotType = CollectionUnlockStatus::SlotType::GlumphOutfit;
    int m_extraStars = 0;
};

/// The unlock of a star skin by a medal streak that reaches it today.
class ScreensTestDebugMenuCalendarStarSkinUnlock final : public IScreen {
public:
    explicit ScreensTestDebugMenuCalendarStarSkinUnlock(CalendarPlayer calendar) : m_calendar(calendar) {}

    std::string title() const override { return "Calendar - Star skin"; }

    void Construct(IContainer& page) override {
        const WinStreakRewards& rewards = m_calendar.rewards;
        m_starSkinIds = rewards.GetValidStarSkinIds();
        // Without a star skin there is nothing to unlock, and no button that would reset the progress for nothing.
        if (m_starSkinIds.empty()) {
            return;
        }
        m_selectedStarSkin = m_starSkinIds.front();
        page.Label("Star skin:");
        // Names look like "#4 (30 streak)", with the streak looked up from the rewards by the
        // skin's id.
        page.Dropdown(m_selectedStarSkin, m_starSkinIds)
            .CustomNaming([&rewards](int id) { return fmt::format("#{} ({} streak)", id, StreakOf(rewards, id)); })
            .OnValueChanged([this](int id) { m_selectedStarSkin = id; });
        ButtonAtNow(page, "Show star skin unlock", [this](DateTime now) {
            ShowCalendarStarSkinUnlock(now);
        }).HideMenuOnClick();
    }

private:
    // An id without an entry counts as a streak of 0, for which the unlock adds no earlier days.
    static int StreakOf(const WinStreakRewards& rewards, int id) {
        const WinStreakRewards::StarEntry* entry = rewards.GetStarSkin(id);
        return entry ? entry->streakValue : 0;
    }

    /// Starts the player afresh, with a medal streak one day short of the skin.
    void ShowCalendarStarSkinUnlock(DateTime now) const {
        const FakePlays plays = m_calendar.Begin(now);
        // Clears the player's whole progress in memory, not just the days used below, so that no
        // earlier play can add to the streak. It happens before it is known whether the calendar
        // has enough days.
        plays.progress.Reset();
        const LevelDescription today = plays.Today();
        // Days enough before today, the calendar's first among them, make the streak; one day short shows nothing.
        std::optional<LevelDescription> day = DayBefore(today);
        // Walks backwards from yesterday. A skin at a streak of 7 needs six days here, each a
        // daily play with all ten stars, and today's play makes the seventh.
        for (int counter = StreakOf(m_calendar.rewards, m_selectedStarSkin) - 1; counter > 0; --counter) {
            if (!day) {
                return;
            }
            // Each day is started before it is completed, in the order of a real play.
            plays.progress.GetLevelProgress(day->levelDate()).OnLevelStarted();
            plays.Complete(*day, kAllStars, true);
            day = DayBefore(*day);
        }
        // Has to stand between the earlier days and today's play: the snapshot then holds the
        // streak one day short, and the progress reaches it.
        const std::shared_ptr<const OriginalSaveState> before = plays.SnapshotBefore(today);
        plays.progress.GetLevelProgress(today.levelDate()).OnLevelStarted();
        plays.Complete(today, kAllStars, true);
        ShowCalendarAfter(today, before);
    }

    CalendarPlayer m_calendar;
    int m_selectedStarSkin = 0;
    std::vector<int> m_starSkinIds;
};

/// The anniversary screen of the main menu.
class ScreensTestDebugMenuAnniversary final : public IScreen {
public:
    explicit ScreensTestDebugMenuAnniversary(CalendarPlayer calendar) : m_calendar(calendar) {}

    std::string title() const override { return "Anniversary"; }

    void Construct(IContainer& page) override {
        // The handlers below hold the player rather than its progress and ask for the progress at
        // each use, so they work on whatever it is at that moment.
        PlayerProgress& playerProgress = m_calendar.player;
        page.Label("Years unlocked:");
        page.IntSlider([&playerProgress] { return playerProgress.GetProgress().anniversaryYearsUnlocked; })
            .MinMax(0, 5)
            .OnValueChanged(
                [&playerProgress](int years) { playerProgress.GetProgress().anniversaryYearsUnlocked = years; });
        page.Label("Years presented to player:");
        page.IntSlider([&playerProgress] { return playerProgress.GetProgress().anniversaryYearsPresented; })
            .MinMax(0, 5)
            .OnValueChanged(
                [&playerProgress](int years) { playerProgress.GetProgress().anniversaryYearsPresented = years; });
        page.Label("Have we already tried to show the anniversary screen in this session?");
        page.LabelValue("Tried to show:", MainMenuController::AlreadyTriedToShowAnniversaryDebug);
        page.Separator();
        page.Label("Time stuff:");
        // The clock labels read the same clock that the buttons below move, so they show whether a
        // jump had the wanted effect.
        ClockLabel(page,
                   "Now:", [](const ProtectedTime& clock) { return clock.UtcNow().ToString("dd/MM/y HH:mm:ss"); });
        ClockLabel(page, "Years passed:", [](const ProtectedTime& clock) {
            return GeneralText(GetAnniversaryYearsCount(clock));
        });
        ClockLabel(page, "Is anniversary:", [](const ProtectedTime& clock) {
            return GeneralText(IsAnniversaryActiveNow(clock));
        });
        page.Separator();
        page.Label("Set fake time with X years anniversary:");
        SliderFor(page, m_years, 0, 5);
        page.Button("Set time only").OnClick([this] { SetTimeOnly(); }).HideMenuOnClick();
        page.Button("Set & Go to menu").OnClick([this] { SetAndGo(); }).HideMenuOnClick();
    }

private:
    // Counts from the date of the calendar's very first level. If that is midnight on a 1 May, 2
    // years lead to 15 May two years later at 02:00; 0 years lead to two weeks after the start.
    void SetTimeOnly() const {
        const DateTime start = m_calendar.registry.GetFirstLevelPack().GetFirstLevel().levelDate();
        TravelTo(start.AddYears(m_years) + kIntoAnniversary);
    }

    // The time is moved first and the menu opened last, so that the menu starts with everything in
    // place. In between, both year counts go back to 0 and the session's mark of having tried to
    // show the screen is lifted, as either could keep the anniversary from being shown again.
    void SetAndGo() const {
        SetTimeOnly();
        GameProgress& progress = m_calendar.player.GetProgress();
        progress.anniversaryYearsUnlocked = 0;
        progress.anniversaryYearsPresented = 0;
        MainMenuController::AllowToShowAnniversaryStuffAgainDebug();
        Scenes::SwitchTo<MainMenuController>();
    }

    CalendarPlayer m_calendar;
    int m_years = 1;
};

/// Sets up a situation and shows the screen or effect that follows it. Nothing here commits the progress.
class ScreensTestDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Screens"; }

    void Construct(IContainer& page) override {
        const CalendarPlayer calendar{.player = Services::Get<PlayerProgress>(),
                                      .registry = Services::Get<LevelPackRegistry>(),
                                      .rewards = Services::Get<WinStreakRewards>()};
        // The order here is the order in which the situations are offered on the page.
        m_screens.push_back(std::make_unique<ScreensTestDebugMenuGameplay>(calendar.player));
        m_screens.push_back(std::make_unique<ScreensTestDebugMenuCalendarOpenAnimation>(calendar));
        m_screens.push_back(std::make_unique<ScreensTestDebugMenuCalendarSkinUnlock>(calendar));
        m_screens.push_back(std::make_unique<ScreensTestDebugMenuCalendarStarSkinUnlock>(calendar));
        m_screens.push_back(std::make_unique<ScreensTestDebugMenuAnniversary>(calendar));
        // The page works with plain pointers, while m_screens keeps the ownership. The pointers
        // lead to the screen objects themselves, not to the vector's elements.
        std::vector<IScreen*> screens;
        for (const auto& screen : m_screens) {
            screens.push_back(screen.get());
        }
        page.ShowForEach(
                screens, [](IContainer& block, IScreen* screen) { screen->Construct(block); }, true)
            .CustomNaming([](IScreen* screen) { return screen->title(); });
        AddScrollListSamples(page);
    }

    /// The scroll list's demonstrations run in scenes of their own, which only this page opens.
    static void AddScrollListSamples(IContainer& page) {
        page.Separator();
        page.Label("Scroll list samples:");
        for (const std::string_view sample : GameController::kSamples) {
            // The handler copies `sample`, as the loop variable is gone by the time the button is
            // pressed.
            page.Button(fmt::format("{} sample", sample))
                .OnClick([sample] { GameController::OpenSample(sample); })
                .HideMenuOnClick();
        }
    }

    // Keeps the screens alive after Construct returns: their widgets' handlers hold `this`, and
    // the chosen values are stored in them.
    std::vector<std::unique_ptr<IScreen>> m_screens;
};

// The class is local to this source file, so the debug menu learns of it through this
// registration.
REGISTER_DEBUG_MENU(ScreensTestDebugMenu);

}  // namespace
}  // namespace Tandwick
