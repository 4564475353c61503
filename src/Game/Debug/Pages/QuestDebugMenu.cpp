/*
 * Builds the Events Quest page, which edits the quest part of the player's live event data.
 * ConstructPage fetches the services and fills the quest names and the date first, because the
 * section builders and their callbacks use those fields. Sliders and dropdowns mostly just set
 * fields; buttons then read them and change PlayerEvents(), the injected config or the stored
 * screen state, and several finish with CommitProgress. Edits to the player's points can also
 * reach the quest leaderboard, either by rewriting the local mock's data or by reporting a score,
 * and the friends' caches are dropped along with that.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/EnumNames.h"
#include "Engine/Data/Resources.h"
#include "Game/API/ApiFactory.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/Pages/LiveEventPageParts.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Events/Quests/QuestScreenStorageData.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardIntScore.h"
#include "Game/Scenes/Gameplay/Quests/QuestGameplayManager.h"
#include "Game/Scenes/Menu/QuestResult/QuestResultController.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

// The text of the schedule button names this number too, so change both together.
constexpr int kScheduleMonths = 6;
constexpr int kFirstScheduleYear = 2026;
constexpr int kLastScheduleYear = 2030;

std::string DateText(DateTime date) {
    return fmt::format("{}/{}/{}", date.Day(), date.Month(), date.Year());
}

/// Resets the friends' quest board, so that the next quest screen loads fresh results.
void InvalidateQuestLeaderboardCache(OrvaneLeaderboards& boards, FriendsQuestService& friends) {
    // The board and both of the service's caches, current and previous, go together, so that none
    // of them keeps results the others have dropped.
    boards.friendsQuestLeaderboard().Reset();
    friends.InvalidateCache();
    friends.InvalidatePreviousCache();
}

/// The local mock's quest board with the player's own row replaced.
void UpdateLocalQuestLeaderboardPlayerRecord(const std::string& boardName, int playerPoints) {
    LocalApiData data = LocalApiDataStorage::GetData();
    LocalApiLeaderboardData& board = data.GetLeaderboardData(boardName);
    // The old row is removed first, so the player never has two. With 0 points no new row follows,
    // and the player is then absent from the board instead of listed with 0.
    board.RemoveLocalPlayer();
    if (playerPoints > 0) {
        board.records.push_back(LocalApiRecord::CreateSelf(playerPoints));
    }
    // The edits above touch only the local value until it is handed back here. The board reference
    // points into that value and must not be used after the move.
    LocalApiDataStorage::SetData(std::move(data));
}

// Two buttons share this and erase the same record, so they differ only in the message they log.
void EraseQuestScreenState(IStorage& storage, std::string_view message) {
    storage.Erase<QuestScreenStorageData>();
    Log::Info("{}", message);
}

/// Changes the event's daily quest: its balance, its kind, the player's items, badges, the screen's state and the
/// schedule.
class QuestDebugMenu final : public LiveEventPage {
    std::string Name() const override { return "Events Quest"; }

    void ConstructPage(IContainer& page) override {
        m_friends = &Services::Get<FriendsQuestService>();
        m_boards = &Services::Get<OrvaneLeaderboards>();
        auto& storage = Services::Get<IStorage>();
        // Filled before ConstructQuestType runs, which takes the first name as the dropdown's
        // initial choice and so needs a list that is not empty.
        for (const auto& [name, type] : Enumerators<QuestElementTypeId>()) {
            m_questNames.emplace_back(std::string(name), type);
        }
        // The schedule date starts at the local calendar day, which near midnight can differ from
        // the UTC one.
        const DateTime today = DateTime::UtcNow().ToLocalTime();
        m_day = today.Day();
        m_month = today.Month();
        m_year = today.Year();

        ConstructBalance(page);
        page.Separator();
        page.Button("Recreate Quest Elements").OnClick([this] { RecreateQuestElements(); });
        ConstructQuestType(page);
        ConstructPlayerItems(page);
        ConstructBadges(page);
        page.Separator();
        page.Button("Reset Badge State").OnClick([this] { ResetBadgeState(); });
        page.Button("Reset Quest Screen Saved State").OnClick([&storage] {
            EraseQuestScreenState(storage, "Quest screen saved state erased.");
        });
        ConstructSchedule(page);
        ConstructQuestResult(page);
        page.Button("Unmark Result as Processed")
            .OnClick([this] {
                // Without a previous event an empty one is created to carry the flag.
                std::optional<EventData>& previous = PlayerEvents().previous;
                (previous ? *previous : previous.emplace()).isQuestResultProcessed = false;
                m_friends->InvalidatePreviousCache();
                m_player->CommitProgress();
            })
            .HideMenuOnClick();
        page.Separator();
        page.Button("Erase Last Seen Badge Data").OnClick([&storage] {
            EraseQuestScreenState(storage, "Last seen badge data erased");
        });
    }

    QuestManager& Quests() const { return m_manager->quest; }

    /// Changes the player's collected items by `pointsDelta`, never below 0, and lets the boards know.
    void EditPlayerPoints(int pointsDelta) const {
        LiveEventData& events = PlayerEvents();
        std::optional<QuestData>& quest = events.quest;
        // The stage holds the counts to edit, so without a quest or a stage there is nothing to
        // change.
        if (!quest || !quest->badgeStageData) {
            return;
        }
        // A copy, because UpdateFriendsInfo is handed the same event data, while the comparison
        // further down needs the count from before the edit.
        const BadgeStageData stage = *quest->badgeStageData;
        // With 3 items collected and a delta of -10 this gives 0, not -7.
        const int playerPoints = std::max(0, stage.elementCollectedByPlayer + pointsDelta);
        // The friends' share is what remains of the total: 12 collected, 5 of them by the player,
        // leaves 7. Only the player's part is edited. The player count passed on is at least 1, so
        // the player is counted even in a fresh stage.
        const int friendsItems = std::max(0, stage.elementsCollected - stage.elementCollectedByPlayer);
        if (Quests().UpdateFriendsInfo(events, std::max(1, stage.activePlayersCount), friendsItems, false,
                                       playerPoints)) {
            m_player->CommitProgress();
        }
        // The mock's board is rewritten for a rise and a fall alike. With any other API a score is
        // reported only when it went up, so subtracting points leaves that board as it was.
        if (ApiFactory::GetSelectedApiType() == ApiType::Local) {
            UpdateLocalQuestLeaderboardPlayerRecord(Quests().questLeaderboardName(), playerPoints);
            InvalidateQuestLeaderboardCache(*m_boards, *m_friends);
        } else if (playerPoints > stage.elementCollectedByPlayer) {
            InvalidateQuestLeaderboardCache(*m_boards, *m_friends);
            m_boards->friendsQuestLeaderboard().ReportMetric(LeaderboardIntScore{playerPoints});
        }
    }

    /// The local mock's quest board holds the player and one friend with these scores, and the friend is on the list.
    void SeedLocalQuestLeaderboard(int playerScore, const std::string& friendId, int friendScore) const {
        // The warning does not stop the seeding: the local data is written anyway and is there
        // once Local API is selected.
        if (ApiFactory::GetSelectedApiType() != ApiType::Local) {
            Log::Warning("Quest result cheat seeds Local API data. Select Local API to use seeded leaderboard.");
        }
        LocalApiData data = LocalApiDataStorage::GetData();
        LocalApiLeaderboardData& board = data.GetLeaderboardData(Quests().questLeaderboardName());
        // Both rows are removed before they are added, so pressing the button again replaces them
        // and does not pile up duplicates.
        board.RemoveLocalPlayer();
        std::erase_if(board.records, [&friendId](const LocalApiRecord& record) { return record.id == friendId; });
        board.records.push_back(LocalApiRecord::CreateSelf(playerScore));
        board.records.push_back({friendId, friendScore});
        std::vector<std::string> friends = data.GetFriends();
        // Erased and then appended, so the friend is listed exactly once, whether or not the id
        // was there before.
        std::erase(friends, friendId);
        friends.push_back(friendId);
        data.SetFriends(std::move(friends));
        LocalApiDataStorage::SetData(std::move(data));
        InvalidateQuestLeaderboardCache(*m_boards, *m_friends);
    }

    /// Outside a level only the remembered placement goes, so that the next level places its items anew.
    void RecreateQuestElements() const {
        const Ref<QuestGameplayManager> placer = ObjectTracker::GetAny<QuestGameplayManager>();
        // No return here: the remembered placement is cleared below even when there is no placer.
        if (!placer) {
            Log::Error("QuestElementsManager not found. Cannot recreate quest elements.");
        }
        // Has to come before the placer runs, so that it starts without the old positions.
        Quests().ClearElementPositionSettings();
        if (placer) {
            placer->RecreateQuestElements();
            placer->PrintAllQuestElementsAttachedToStars();
        }
    }

    void ConstructBalance(IContainer& page) {
        page.Separator();
        page.Label("Balance Cheats:");
        page.Label("Quest Elements on Level:");
        SliderFor(page, m_questElementsOnLevel, 1, 10);
        page.Button("Apply Balance").OnClick([this] {
            // Works on a copy, so the loaded config keeps its own values and "Reset Balance" can
            // inject it again. The slider alone changes nothing until this button is pressed, and
            // every quest kind then gets the same number.
            auto copy = std::make_shared<QuestsConfig>(*Resources::Load<QuestsConfig>("QuestsConfig"));
            for (QuestConfig& quest : copy->quests) {
                quest.elementsPerLevel = m_questElementsOnLevel;
            }
            m_manager->InjectQuestsConfig(std::move(copy));
        });
        page.Button("Reset Balance").OnClick([this] {
            m_manager->InjectQuestsConfig(Resources::Load<QuestsConfig>("QuestsConfig"));
        });
    }

    void ConstructQuestType(IContainer& page) {
        page.Separator();
        std::vector<std::string> names;
        for (const auto& [name, type] : m_questNames) {
            names.push_back(name);
        }
        page.Dropdown(names.front(), names).OnValueChanged([this](const std::string& chosen) {
            // The dropdown's options are copied from m_questNames, which is why the result of find
            // is used without a test for the end. Keep both built from the same list.
            m_selectedQuest = std::ranges::find(m_questNames, chosen, &QuestNames::value_type::first)->second;
        });
        ButtonAtNow(page, "Create", [this](DateTime now) { CreateQuest(now); });
    }

    /// Only while the current event runs, and only for a kind that is configured.
    void CreateQuest(DateTime now) const {
        LiveEventData& events = PlayerEvents();
        // An event whose end equals `now` still counts as running; one that ended earlier does
        // not.
        if (!events.current || events.current->endDate < now) {
            return;
        }
        const QuestConfig* config = Quests().GetConfig(m_selectedQuest);
        const QuestBadgeConfig* bronze = Quests().GetBadgeConfig(EventRankTypeId::Bronze);
        if (!config || !bronze) {
            Log::Error("[QuestDebugMenu] No quest of the kind {} is configured", EnumName(m_selectedQuest));
            return;
        }
        // Replaces whatever quest there was. The new one belongs to the current event, ends with
        // it, and starts with a fresh stage that asks for the bronze badge's items.
        events.quest = QuestData{.eventId = events.current->eventId,
                                 .Id = config->questId,
                                 .badgeStageData = BadgeStageData{.requiredElements = bronze->elementsToCollect},
                                 .activeUntil = events.current->endDate};
        // The remembered positions were made for the quest just replaced.
        Quests().ClearElementPositionSettings();
        m_player->CommitProgress();
    }

    void ConstructPlayerItems(IContainer& page) {
        page.Separator();
        page.Label("Edit Player Points:");
        // The slider reads its value through a function because the buttons below change the same
        // field.
        page.IntSlider([this] { return m_pointsToAdd; })
            .MinMax(1, 100)
            .ShowValue(true)
            .OnValueChanged([this](int points) { m_pointsToAdd = points; });
        page.Horizontal([this](IContainer& row) {
            row.Button("--").OnClick([this] { m_pointsToAdd -= 1; });
            row.Button("++").OnClick([this] { m_pointsToAdd += 1; });
        });
        page.Horizontal([this](IContainer& row) {
            row.Button("-10").OnClick([this] { m_pointsToAdd -= 10; });
            row.Button("+10").OnClick([this] { m_pointsToAdd += 10; });
        });
        // Both buttons use EditPlayerPoints and differ only in the sign: 20 adds 20 or takes 20
        // away.
        page.Button("Add").OnClick([this] { EditPlayerPoints(m_pointsToAdd); });
        page.Button("Subtract").OnClick([this] { EditPlayerPoints(-m_pointsToAdd); });
    }

    void ConstructBadges(IContainer& page) {
        page.Separator();
        page.Label("Add badge");
        // The rank and event fields are the ones the Quest Result section uses as well, so a
        // choice made in one section also holds for the other.
        RankDropdown(page, m_rankToDisplay);
        EventDropdown(page, m_events, m_eventIdToCreate);
        ButtonAtNow(page, "Add Badge", [this](DateTime now) {
            // Ids are counted from 1 here, so a lower one is raised to 1.
            m_eventIdToCreate = std::max(m_eventIdToCreate, 1);
            Quests().CollectBadge(PlayerEvents(), now, m_eventIdToCreate, m_rankToDisplay);
        });
        ButtonAtNow(page, "Add All", [this](DateTime now) {
            const std::vector<QuestBadgeConfig>& badges = Quests().GetBadgeConfigs();
            LiveEventData& events = PlayerEvents();
            // Goes through the ids 1 to the number of events, for example 1 to 4 with four events,
            // and gives each a badge of a random configured rank. The test for empty badges keeps
            // the index below from reaching into an empty list, and the index relies on
            // Random::Range leaving out its upper bound.
            for (int id = 1; id <= static_cast<int>(m_events.size()) && !badges.empty(); ++id) {
                Quests().CollectBadge(events, now, id, badges[Random::Range(0, static_cast<int>(badges.size()))].rank);
            }
        }).HideMenuOnClick();
        page.Button("Clear All")
            .OnClick([this] {
                PlayerEvents().questBadge = LiveEventData::Badges{};
                m_player->CommitProgress();
            })
            .HideMenuOnClick();
    }

    void ConstructQuestResult(IContainer& page) {
        page.Separator();
        RankDropdown(page, m_rankToDisplay);
        EventDropdown(page, m_events, m_eventIdToCreate);
        ButtonAtNow(page, "Open Quest Result", [this](DateTime now) { OpenQuestResult(now); }).HideMenuOnClick();
    }

    /// A quest that ended a moment ago, played by the player and one friend, who together reached the chosen rank and
    /// now aim at the next.
    void OpenQuestResult(DateTime now) const {
        constexpr int kPlayers = 2;
        // A rank below Bronze is raised to Bronze, as the result needs a rank that was reached.
        const EventRankTypeId reached = std::max(m_rankToDisplay, EventRankTypeId::Bronze);
        // The next rank is one step up and stops at Diamond, so for Diamond both are the same.
        // This depends on the enum's ranks having consecutive values in rising order.
        const EventRankTypeId next =
            std::min(static_cast<EventRankTypeId>(static_cast<int>(reached) + 1), EventRankTypeId::Diamond);
        const int target = Quests().GetElementsToCollectBadge(kPlayers, reached);
        // The friend gets a quarter and the player the rest: a target of 20 gives 5 and 15. Each
        // has at least 1, so a target of 1 gives 1 and 1, and the stage therefore stores the real
        // sum of 2, not the target.
        const int friendItems = std::max(1, target / 4);
        const int playerItems = std::max(1, target - friendItems);
        const BadgeStageData stage{.activePlayersCount = kPlayers,
                                   .elementsCollected = playerItems + friendItems,
                                   .elementCollectedByPlayer = playerItems,
                                   .requiredElements = Quests().GetElementsToCollectBadge(kPlayers, next),
                                   .rank = next};
        LiveEventData& events = PlayerEvents();
        std::optional<EventData>& previous = events.previous;
        // An existing previous event is reused and only the three fields below are overwritten.
        EventData& ended = previous ? *previous : previous.emplace();
        ended.lastKnownQuestBadgeStage = stage;
        ended.eventId = m_eventIdToCreate;
        ended.isQuestResultProcessed = false;
        // A quest the player already has is left alone. Otherwise one is made whose time ran out
        // 10 seconds ago.
        if (!events.quest) {
            events.quest = QuestData{
                .eventId = m_eventIdToCreate, .badgeStageData = stage, .activeUntil = now - TimeSpan::FromSeconds(10)};
        }
        SeedLocalQuestLeaderboard(playerItems, "quest_result_friend", friendItems);
        m_friends->InvalidatePreviousCache();
        m_player->CommitProgress();
        // The scene changes last, after the event data, the board and the caches are ready for the
        // result screen.
        Scenes::SwitchTo<QuestResultController>();
    }

    void ResetBadgeState() const {
        std::optional<QuestData>& quest = PlayerEvents().quest;
        if (!quest) {
            return;
        }
        // The whole stage is replaced, so the collected counts go back to their defaults too, not
        // just the requirement. The quest itself, with its event and end date, stays.
        quest->badgeStageData =
            BadgeStageData{.requiredElements = Quests().GetElementsToCollectBadge(0, EventRankTypeId::Bronze)};
        m_player->CommitProgress();
    }

    void ConstructSchedule(IContainer& page) {
        page.Separator();
        page.Label("Schedule Test:");
        page.LabelValue("Date:", fmt::format("{}/{}/{}", m_day, m_month, m_year));
        // The day slider runs to 31 in any month, and ScheduleDate fits the day to the month when
        // a button is pressed.
        page.IntSlider(m_day).MinMax(1, 31).ShowValue(false).OnValueChanged([this](int day) { m_day = day; });
        page.IntSlider(m_month).MinMax(1, 12).ShowValue(false).OnValueChanged([this](int month) { m_month = month; });
        SliderFor(page, m_year, kFirstScheduleYear, kLastScheduleYear).ShowValue(false);
        page.Button("Print Date Schedule").OnClick([this] {
            const DateTime date = ScheduleDate();
            Log::Info("Date {}; QuestId: {}", DateText(date), EnumName(Quests().GetQuestIdForDate(date)));
        });
        page.Button("Print next 6 month schedule").OnClick([this] { PrintSchedule(); });
    }

    /// A day past the end of its month is the month's last day.
    DateTime ScheduleDate() const {
        // With day 31, February 2027 gives the 28th. m_day itself keeps 31, so moving the month on
        // to March gives the 31st again.
        return DateTime(m_year, m_month, std::min(m_day, DateTime::DaysInMonth(m_year, m_month)));
    }

    void PrintSchedule() const {
        const DateTime first = ScheduleDate();
        const DateTime last = first.AddMonths(kScheduleMonths);
        std::string lines;
        // Both ends are included: from 15 January to 15 July 2027 it writes 182 lines. They are
        // gathered in one string and logged as a single message.
        for (DateTime day = first; day <= last; day = day.AddDays(1)) {
            // A day without a scheduled event gives null and is printed with an empty event name.
            const EventConfig* event = m_manager->schedule.GetEventByScheduleFor(day);
            lines += fmt::format("{}; QuestId: {}; EventId: {}\n", DateText(day),
                                 EnumName(Quests().GetQuestIdForDate(day)), event ? event->eventName : "");
        }
        Log::Info("Printing schedule from {} to {}: \n {}", first, last, lines);
    }

    using QuestNames = std::vector<std::pair<std::string, QuestElementTypeId>>;

    // Both pointers are null until ConstructPage sets them, and they refer to services this page
    // does not own.
    FriendsQuestService* m_friends = nullptr;
    OrvaneLeaderboards* m_boards = nullptr;
    // Pairs each kind's name with its value, so that a name chosen in the dropdown can be turned
    // back into the kind.
    QuestNames m_questNames;
    int m_day = 1;
    int m_eventIdToCreate = 1;
    int m_month = 1;
    int m_pointsToAdd = 1;
    // Starts at 1 and is not read from the config, so "Apply Balance" with an untouched slider
    // sets 1 item per level.
    int m_questElementsOnLevel = 1;
    EventRankTypeId m_rankToDisplay = EventRankTypeId::Bronze;
    QuestElementTypeId m_selectedQuest = QuestElementTypeId::Apple;
    int m_year = kFirstScheduleYear;
};

REGISTER_DEBUG_MENU(QuestDebugMenu);

}  // namespace
}  // namespace Tandwick
