/*
 * Builds the debug page for an event's timed missions, from the pools they are drawn from to the
 * badges they earn. The stored state is the player's LiveEventData, whose mission record holds the
 * pools, the position in them, the running mission and the cooldown. Small helpers at the end of
 * the class look that record up again for each callback and cope with its absence: some return
 * null, some create it, some skip the change. The Change helpers also commit, while code that
 * edits the record directly has to commit for itself or leave it to the "Save" button. The fields
 * hold only what is picked on the page and are not stored with the player.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/EnumNames.h"
#include "Game/Debug/Pages/LiveEventPageParts.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Game/Scenes/Menu/MissionResult/MissionResultController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

// Cut off the enumerator names for display, so EVENT_MISSION_ALL_STARS is listed as ALL_STARS. The
// cut goes by length alone, so each enumerator has to start with this prefix.
constexpr std::string_view kMissionPrefix = "EVENT_MISSION_";
// Bounds the number of completed missions that "Add All" draws for an event.
constexpr int kMostRandomMissions = 10;

/// Edits the event's timed missions: pools, the running mission, its end, the cooldown and mission badges.
class MissionDebugMenu final : public LiveEventPage {
    std::string Name() const override { return "EventMissions"; }

    // Runs once the base class has found the player, the manager and the event names, which the
    // sections below rely on.
    void ConstructPage(IContainer& page) override {
        const std::optional<EventMission>* running = RunningMission();
        // This value is passed as text and so stays as it was when the page was built, unlike the
        // labels below that take a callback.
        page.LabelValue("Current Mission:", running ? std::string(EnumName((*running)->missionId)) : "None");
        // Has to come before ConstructCreation, which offers these names and takes the first as
        // its starting choice.
        for (const auto& [name, type] : Enumerators<EventMissionTypeId>()) {
            m_missionNames.emplace_back(std::string(name).substr(kMissionPrefix.size()), type);
        }
        page.Button("PrintCurrentMissionData").OnClick([this] { PrintCurrentMission(); });
        ConstructPool(page);
        ConstructSchedule(page);
        ConstructCreation(page);
        page.Separator();
        page.Button("Run Event Screen Animation")
            .OnClick([] { Scenes::SwitchTo<EventScreenController>({.ShowRankAnimation = true}); })
            .HideMenuOnClick();
        ConstructResets(page);
        ConstructMissionResult(page);
        ConstructProgress(page);
        ConstructEnd(page);
        ConstructCooldown(page);
        ConstructBadges(page);
    }

    void PrintCurrentMission() const {
        const std::optional<EventMission>* running = RunningMission();
        if (!running) {
            Log::Error("Current mission is null");
            return;
        }
        // The first star gives the optional, the second the mission inside it. RunningMission
        // returns a pointer only when that optional is filled.
        const EventMission& mission = **running;
        Log::Error(
            "Current mission: \n ID: {} \n Active Until: {} \n Current Progress: {} \n IsEndProgress: {} \n "
            "IsCompleted: {} \n Goal Value: {}",
            EnumName(mission.missionId), mission.activeUntil, mission.progress, BoolText(mission.isEndProcessed),
            BoolText(mission.IsMissionCompleted()), mission.goalValue);
    }

    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }

    void ConstructPool(IContainer& page) {
        page.Separator();
        page.Label("Pool:");
        page.LabelValue("Current Pool Value", [this] {
            const std::optional<MissionData>& record = MissionRecord();
            return record ? fmt::format("{} {}", EnumName(record->currentPoolPosition.Key),
                                        record->currentPoolPosition.Value)
                          : std::string(" ");
        });
        page.Button("Increase Index").OnClick([this] {
            ChangeMissionRecord([](MissionData& record) {
                MissionData::PoolPosition& position = record.currentPoolPosition;
                // For an empty or missing pool this is -1, and the outer max below brings the
                // index back to 0. With five entries last is 4, so index 3 moves to 4 and index 4
                // stays there.
                const int last = static_cast<int>(PoolOf(record, position.Key).size()) - 1;
                position.Value = std::max(0, std::min(last, position.Value + 1));
            });
        });
        page.Button("Decrease Index").OnClick([this] {
            ChangeMissionRecord([](MissionData& record) {
                // Stops at 0, and the rank does not change.
                record.currentPoolPosition.Value = std::max(0, record.currentPoolPosition.Value - 1);
            });
        });
        page.Button("Reset Pool To Progress").OnClick([this] {
            ChangeMissionRecord([this](MissionData& record) {
                // Looks up the badge for the mission after the completed ones: with 3 completed it
                // asks for 4. The position then goes to the start of that badge's rank, or stays
                // where it is if no badge is found.
                if (const MissionBadgeConfig* badge =
                        Missions().GetBadgeConfigByCompletedMissions(CompletedMissions() + 1)) {
                    record.currentPoolPosition = {badge->Rank, 0};
                }
            });
        });
    }

    // Returns an empty list when there are no pools or none for the rank, so callers need no null
    // check. That list is static, so the reference to it stays valid; otherwise the reference
    // points into the record and lasts only until its pools are replaced.
    static const std::vector<MissionPoolItem>& PoolOf(const MissionData& record, EventRankTypeId rank) {
        static const std::vector<MissionPoolItem> kNone;
        if (!record.missionPoolByRank) {
            return kNone;
        }
        const auto found = record.missionPoolByRank->find(rank);
        return found == record.missionPoolByRank->end() ? kNone : found->second;
    }

    void ConstructSchedule(IContainer& page) {
        page.Separator();
        page.Label("Mission Schedule:");
        page.Button("Print").OnClick([this] { PrintSchedule(); });
        page.Button("Recreate From Balance").OnClick([this] { RecreateFromBalance(); });
    }

    void PrintSchedule() const {
        const std::optional<MissionData>& record = MissionRecord();
        if (!record || !record->missionPoolByRank) {
            Log::Info("No mission pools");
            return;
        }
        std::string text;
        // Runs on across the ranks and is not the index within a pool. If the first rank has two
        // missions, the second rank starts at [2], although currentPoolPosition would call that
        // entry 0.
        int index = 0;
        for (const auto& [rank, pool] : *record->missionPoolByRank) {
            text += fmt::format("Rank[{}]:\n", EnumName(rank));
            for (const MissionPoolItem& item : pool) {
                text += fmt::format("[{}] [{}] [Goal: {}]\n", index++, EnumName(item.missionId), item.goalValue);
            }
            text += "\n";
        }
        Log::Info("{}", text);
    }

    void RecreateFromBalance() const {
        const std::optional<EventData>& current = PlayerEvents().current;
        // No current event and an event without configuration end the same way. Both are caught
        // before EnsureMissionRecord, so a refused press creates no record.
        const EventConfig* config = current ? m_manager->GetConfig(current->eventId) : nullptr;
        if (!config) {
            Log::Error("[MissionDebugMenu] No current event to build the pools for");
            return;
        }
        MissionData& record = EnsureMissionRecord();
        record.missionPoolByRank = Missions().GeneratePool(config->eventName);
        const MissionBadgeConfig* badge = Missions().GetBadgeConfigByCompletedMissions(current->completedMissions);
        // The position only ever moves up to the badge's rank. If it is at that rank or above,
        // rank and index are both kept, even though the pools have just been replaced.
        if (badge && record.currentPoolPosition.Key < badge->Rank) {
            record.currentPoolPosition = {badge->Rank, 0};
        }
        m_player->CommitProgress();
    }

    void ConstructCreation(IContainer& page) {
        page.Separator();
        page.Label("Create mission:");
        RankDropdown(page, m_rankToCreateFromPool);
        std::vector<std::string> names;
        for (const auto& [name, type] : m_missionNames) {
            names.push_back(name);
        }
        page.Dropdown(names.front(), names).OnValueChanged([this](const std::string& chosen) {
            // The result is used without a check because the dropdown's options are copied from
            // m_missionNames, so the chosen name is in the list.
            const auto found = std::ranges::find(m_missionNames, chosen, &MissionNames::value_type::first);
            m_missionTypeIdToCreate = found->second;
        });
        SliderFor(page, m_selectedGoal, 1, 100).ShowValue(true);
        page.Label("Crate with balance:");
        // Uses the chosen type and the slider's goal and does not look at the pools, so it works
        // without any.
        ButtonAtNow(page, "Create custom", [this](DateTime now) {
            StartMission({.missionId = m_missionTypeIdToCreate, .goalValue = m_selectedGoal}, now);
        });
        ButtonAtNow(page, "Create default", [this](DateTime now) { CreateDefault(now); });
        ButtonAtNow(page, "Create from current index", [this](DateTime now) {
            // A record created here has no pools, so PoolOf gives the empty list and the range
            // check below refuses any index.
            const MissionData& record = EnsureMissionRecord();
            const std::vector<MissionPoolItem>& pool = PoolOf(record, record.currentPoolPosition.Key);
            const int index = record.currentPoolPosition.Value;
            // The index can lie outside the pool: "Increase Index" leaves 0 even for an empty
            // pool, and 0 >= 0 is refused here.
            if (index < 0 || index >= static_cast<int>(pool.size())) {
                Log::Error("[MissionDebugMenu] The pool has no entry {}", index);
                return;
            }
            StartMission(pool[index], now);
        });
    }

    // Takes the goal from the first entry of the chosen type in the chosen rank's pool, not from
    // the slider. If the pool lacks that type, nothing is started and a running mission goes on.
    void CreateDefault(DateTime now) const {
        const std::vector<MissionPoolItem>& pool = PoolOf(EnsureMissionRecord(), m_rankToCreateFromPool);
        const auto found = std::ranges::find(pool, m_missionTypeIdToCreate, &MissionPoolItem::missionId);
        if (found == pool.end()) {
            Log::Error("Mission with id {} not found in pool. Check ignore event name settings",
                       EnumName(m_missionTypeIdToCreate));
            return;
        }
        StartMission(*found, now);
    }

    /// From now until the end of the mission's day. Committed, with no cooldown before it.
    void StartMission(MissionPoolItem item, DateTime now) const {
        const EventMission mission = CreateMission(item, now);
        MissionData& record = EnsureMissionRecord();
        record.nextMissionCooldownDate.reset();
        // Replaces a mission that is already running, together with its progress.
        record.current = mission;
        m_player->CommitProgress();
    }

    void ConstructResets(IContainer& page) {
        page.Separator();
        // Changes the record in memory without committing it, as the slider for completed missions
        // does. The "Save" button commits both.
        page.Button("ResetMissionProgress").OnClick([this] {
            LiveEventData& events = PlayerEvents();
            if (!events.current) {
                return;
            }
            MissionData& record = EnsureMissionRecord();
            events.current->completedMissions = 0;
            record.currentPoolPosition = {EventRankTypeId::Bronze, 0};
            if (record.current) {
                record.current->progress = -1;
            }
        });
        page.Separator();
        page.Button("Erase mission data").OnClick([this] {
            LiveEventData& events = PlayerEvents();
            // Removes the pools, their position, the running mission and the cooldown together.
            // The current event's count of completed missions is kept.
            events.mission.reset();
            events.missionBadge = LiveEventData::Badges{};
            m_player->CommitProgress();
        });
        page.Separator();
        page.LabelValue("Completed Missions:", [this] { return CompletedMissions(); });
        page.IntSlider([this] { return CompletedMissions(); })
            .MinMax(0, 15)
            .ShowValue(true)
            .OnValueChanged([this](int count) {
                LiveEventData& events = PlayerEvents();
                // Without both a mission record and a current event the new value is dropped, and
                // the slider's getter goes on giving the old count.
                if (events.mission && events.current) {
                    events.current->completedMissions = count;
                }
            });
        page.Button("Save").OnClick([this] { m_player->CommitProgress(); });
    }

    /// Stages an event that ended with the missions of the chosen badge, and opens its result screen.
    void ConstructMissionResult(IContainer& page) {
        page.Separator();
        RankDropdown(page, m_rankToDisplay);
        EventDropdown(page, m_events, m_eventIdToCreate);
        page.Button("Open Mission Result")
            .OnClick([this] {
                const MissionBadgeConfig* badge = BadgeConfigOfRank(m_rankToDisplay);
                if (!badge) {
                    Log::Error("[MissionDebugMenu] No mission badge of rank {}", EnumName(m_rankToDisplay));
                    return;
                }
                // Overwrites the player's previous event. The count is the one the badge asks for,
                // so a badge that needs 5 missions gives an event with 5 completed. It is
                // committed before the result screen opens.
                PlayerEvents().previous =
                    EventData{.eventId = m_eventIdToCreate, .completedMissions = badge->MissionToComplete};
                m_player->CommitProgress();
                Scenes::SwitchTo<MissionResultController>();
            })
            .HideMenuOnClick();
    }

    void ConstructProgress(IContainer& page) {
        page.Separator();
        page.LabelValue("Mission Progress", [this] {
            const std::optional<EventMission>* running = RunningMission();
            return running ? (*running)->progress : 0;
        });
        SliderFor(page, m_progressToAdd, 0, 100).ShowValue(true);
        ButtonAtNow(page, "Add to current", [this](DateTime now) {
            if (const std::optional<EventMission>* running = RunningMission()) {
                // The mission's own id is passed along with the amount, and the commit happens
                // only if the manager's result is true.
                if (Missions().SetCurrentProgress(PlayerEvents(), now, (*running)->missionId, m_progressToAdd)) {
                    m_player->CommitProgress();
                }
            }
        });
    }

    void ConstructEnd(IContainer& page) {
        page.Separator();
        ClockLabel(page, "Mission active until", [this](const ProtectedTime& clock) {
            const std::optional<EventMission>* running = RunningMission();
            // Shows the time left and not the end itself: an end at 10:05 seen at 10:00 is shown
            // as five minutes.
            return running ? TimeSpanLocalization::ToLocalizedString((*running)->activeUntil - clock.UtcNow(),
                                                                     TimeFormatOptions::Default())
                           : std::string("None");
        });
        // The first callback adds a span to the present end and the second replaces the end. Both
        // go through ChangeRunningMission, so they do nothing when no mission is running.
        EndControls(
            page, m_hours, m_minutes,
            [this](TimeSpan span) {
                ChangeRunningMission(
                    [span](EventMission& mission) { mission.activeUntil = mission.activeUntil + span; });
            },
            [this](DateTime end) {
                ChangeRunningMission([end](EventMission& mission) { mission.activeUntil = end; });
            });
        page.Separator();
    }

    void ConstructCooldown(IContainer& page) {
        page.Separator();
        page.LabelValue("Next mission cooldown", [this] {
            const std::optional<MissionData>& record = MissionRecord();
            // A missing record and a record without a cooldown look the same here.
            return record ? record->nextMissionCooldownDate : std::nullopt;
        });
        // Sets the cooldown only on an existing record and does not create one. Starting a mission
        // from this page clears it again.
        SetEndButtons(page, [this](DateTime end) {
            ChangeMissionRecord([end](MissionData& record) { record.nextMissionCooldownDate = end; });
        });
    }

    void ConstructBadges(IContainer& page) {
        page.Separator();
        page.Label("Add badge");
        RankDropdown(page, m_rankToDisplay);
        EventDropdown(page, m_events, m_eventIdToCreate);
        ButtonAtNow(page, "Add Badge", [this](DateTime now) {
            const MissionBadgeConfig* badge = BadgeConfigOfRank(m_rankToDisplay);
            if (!badge) {
                return;
            }
            // Raises an id below 1 to 1. The field itself is changed, so "Open Mission Result"
            // uses the raised id too.
            m_eventIdToCreate = std::max(m_eventIdToCreate, 1);
            Missions().CollectBadge(PlayerEvents(), now, badge->MissionToComplete, m_eventIdToCreate);
        });
        ButtonAtNow(page, "Add All", [this](DateTime now) {
            LiveEventData& events = PlayerEvents();
            // Counts through the ids instead of reading them from m_events: four configured events
            // give ids 1 to 4. This matches the configuration as long as its ids run from 1
            // without gaps.
            for (int id = 1; id <= static_cast<int>(m_events.size()); ++id) {
                Missions().CollectBadge(events, now, Random::Range(1, kMostRandomMissions + 1), id);
            }
        }).HideMenuOnClick();
        page.Button("Clear All")
            .OnClick([this] {
                // Drops the badges of all events but keeps the mission record.
                PlayerEvents().missionBadge = LiveEventData::Badges{};
                m_player->CommitProgress();
            })
            .HideMenuOnClick();
    }

    EventMissionManager& Missions() const { return m_manager->mission; }

    // Goes through PlayerEvents each time, so the reference should be used within one callback and
    // not kept, as the player may change.
    std::optional<MissionData>& MissionRecord() const { return PlayerEvents().mission; }

    // Creates an empty record if there is none and does not commit it; that is left to the caller.
    MissionData& EnsureMissionRecord() const {
        std::optional<MissionData>& record = MissionRecord();
        return record ? *record : record.emplace();
    }

    // Returns null unless there is both a record and a mission in it, so callers may read through
    // a non-null result without testing the optional again. The pointer leads into the record and
    // ends with it.
    std::optional<EventMission>* RunningMission() const {
        std::optional<MissionData>& record = MissionRecord();
        return record && record->current ? &record->current : nullptr;
    }

    // Gives the first badge of the rank, as a pointer into the manager's list, or null if the rank
    // has none.
    const MissionBadgeConfig* BadgeConfigOfRank(EventRankTypeId rank) const {
        const std::vector<MissionBadgeConfig>& badges = Missions().GetBadgeConfigs();
        const auto found = std::ranges::find(badges, rank, &MissionBadgeConfig::Rank);
        return found == badges.end() ? nullptr : &*found;
    }

    // Gives 0 both for no current event and for an event with no completed missions.
    int CompletedMissions() const {
        const std::optional<EventData>& current = PlayerEvents().current;
        return current ? current->completedMissions : 0;
    }

    /// Changes the stored mission record, when there is one, and commits.
    void ChangeMissionRecord(const std::function<void(MissionData&)>& change) const {
        if (std::optional<MissionData>& record = MissionRecord()) {
            change(*record);
            m_player->CommitProgress();
        }
    }

    /// Changes the running mission, when there is one, and commits.
    void ChangeRunningMission(const std::function<void(EventMission&)>& change) const {
        if (std::optional<EventMission>* mission = RunningMission()) {
            change(**mission);
            m_player->CommitProgress();
        }
    }

    using MissionNames = std::vector<std::pair<std::string, EventMissionTypeId>>;

    // Shared by the result and badge sections, as is m_rankToDisplay: a choice made in one also
    // decides what the other's buttons do.
    int m_eventIdToCreate = 1;
    // Handed to EndControls by reference with m_minutes, so both are fields and not locals.
    int m_hours = 0;
    int m_minutes = 0;
    // Shortened name and id of each mission type, in the order of the enumerators.
    MissionNames m_missionNames;
    EventMissionTypeId m_missionTypeIdToCreate = EventMissionTypeId::EVENT_MISSION_ALL_STARS;
    int m_progressToAdd = 0;
    EventRankTypeId m_rankToCreateFromPool = EventRankTypeId::Bronze;
    EventRankTypeId m_rankToDisplay = EventRankTypeId::Bronze;
    int m_selectedGoal = 1;
};

REGISTER_DEBUG_MENU(MissionDebugMenu);

}  // namespace
}  // namespace Tandwick
