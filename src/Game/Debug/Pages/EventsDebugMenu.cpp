/*
 * Changes the live event state of the player so that each stage of an event can be reached by
 * hand. Three stores are involved: the progress data holds the current and previous event and the
 * badges, the events manager holds the running level sequence and its cheat levels, and the local
 * API data holds the generated leaderboard. Changes to progress are followed by a commit, and most
 * edits of the current event pass through ChangeCurrentEvent, which does nothing when there is
 * none. The sections are built in a fixed order, and some of them share the same selection
 * members.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/Resources.h"
#include "Game/Debug/LocalApi/LocalApiDataGenerator.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/Pages/LiveEventPageParts.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPack.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"
#include "Game/Scenes/Menu/EventResult/EventResultController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

// An event created by hand ends this long after the trusted time of the press: created on 1 March
// at 12:00, it ends on 8 March at 12:00.
constexpr TimeSpan kCreatedEventLength = TimeSpan::FromDays(7);

/// The rank's share of the board ahead of the player, as the result screen reads it.
int RankPercentShown(EventRankTypeId rank) {
    // These are fixed figures for display, separate from the configured thresholds that
    // ThresholdOf reads for badges. A rank without a case gives 0.
    switch (rank) {
        case EventRankTypeId::Bronze:
            return 99;
        case EventRankTypeId::Silver:
            return 25;
        case EventRankTypeId::Gold:
            return 10;
        case EventRankTypeId::Diamond:
            return 1;
        default:
            return 0;
    }
}

/// Bends the current event: its runs and results, its end, a hand-made event, the schedule, badges and a fake board.
class EventsDebugMenu final : public LiveEventPage {
    std::string Name() const override { return "Events"; }

    void ConstructPage(IContainer& page) override {
        // The selection has to be set before ConstructLevelSequence hands it to the dropdown.
        // Without a current event or its configuration the list is empty and the earlier selection
        // stays.
        const std::vector<std::string> levels = CurrentEventLevels();
        if (!levels.empty()) {
            m_cheatLevelSelected = levels.front();
        }
        ConstructCurrentEvent(page);
        ConstructLevelSequence(page);
        ConstructEventEnd(page);
        ConstructCustomEvent(page);
        ConstructSchedule(page);
        ConstructEventResult(page);
        ConstructBadges(page);
        ConstructFakeLeaderboard(page);
    }

    void ConstructCurrentEvent(IContainer& page) {
        PlayerProgress& player = *m_player;
        page.LabelValue("CurrentEventId:", [&player] {
            const LiveEventData& events = player.GetProgress().eventData;
            return events.current ? std::to_string(events.current->eventId) : std::string("NONE");
        });
        page.Separator();
        page.Button("ResetProgress").OnClick([this] {
            // Clears only the stored best result. The run in the manager and its cached levels
            // stay, and "Clear levels" below empties those.
            ChangeCurrentEvent([](EventData& event) { event.bestLevelSequenceResult = {}; });
        });
        page.Separator();
        page.Button("ResetEventState").OnClick([this, &player] {
            // Puts the event back to the state before it was announced and its tutorial passed.
            // The previous event is dropped inside the same change, so one commit covers both, and
            // without a current event it is left alone as well.
            ChangeCurrentEvent([&player](EventData& event) {
                event.isEventTutorialPassed = false;
                event.isEventScreenAnnounced = false;
                event.isLeaderboardAnnounced = false;
                event.shouldShowLeaderboardBadge = false;
                player.GetProgress().eventData.previous.reset();
            });
        });
    }

    void ConstructLevelSequence(IContainer& page) {
        page.Separator();
        page.Label("Create level sequence:");
        // The options come from a function, so they can follow the current event, while the choice
        // itself is kept in m_cheatLevelSelected for "Add Level".
        page.Dropdown(m_cheatLevelSelected, [this] { return CurrentEventLevels(); })
            .OnValueChanged([this](const std::string& level) { m_cheatLevelSelected = level; });
        page.Button("Add Level").OnClick([this] { AddCheatLevel(); });
        // Empties the whole sequence, not just the last level added.
        page.Button("Clear Level").OnClick([this] { m_manager->cheatLevels.clear(); });
        page.Separator();
        page.Label("Add level to result");
        page.Label("Stars Collected");
        SliderFor(page, m_levelToAdd.collectedStars, 0, 15).ShowValue(true);
        page.Label("Seconds");
        SliderFor(page, m_levelToAdd.totalSeconds, 0.0f, 70.0f).ShowValue(true, 2);
        // Values the level as the sliders describe it now, before it is added to the run.
        page.LabelValue("Points:", [this] { return m_manager->run.CalculatePointsByLevel(m_levelToAdd); });
        page.Button("Add Level Result").OnClick([this] {
            // Counting up first gives the names test_1, test_2 and so on, so each added result has
            // its own name within the run.
            ++m_levelsAdded;
            m_manager->run.AddLevelPassResult(fmt::format("test_{}", m_levelsAdded), m_levelToAdd.collectedStars,
                                              m_levelToAdd.totalSeconds);
        });
        page.LabelValue("Levels Added:", [this] { return m_levelsAdded; });
        page.Button("Clear levels").OnClick([this] {
            // The counter and the run are cleared together. Otherwise the label would disagree
            // with the run, or restarted names would meet results that are still there.
            m_levelsAdded = 0;
            m_manager->run.ClearCachedEventResult();
        });
        page.Separator();
        page.LabelValue("TotalPoints:", [this] { return m_manager->run.GetTotalPoints(); });
        page.Button("Submit as best").OnClick([this] {
            const EventRun& run = m_manager->run;
            // Takes the totals of the run as they stand and replaces the stored best result
            // without comparing the two, so a lower score can be submitted as well.
            const LevelSequenceData best{.score = run.GetTotalPoints(),
                                         .stars = run.GetLevelSequenceCollectedStars(),
                                         .totalTime = run.GetLevelSequenceTimeSpend(),
                                         .IsNew = true};
            ChangeCurrentEvent([&best](EventData& event) { event.bestLevelSequenceResult = best; });
        });
        page.Button("Test Encoding").OnClick([this] { TestEncoding(); });
    }

    /// Those of the event that the player takes part in now, which may have changed since the page was built.
    std::vector<std::string> CurrentEventLevels() const {
        const std::optional<EventData>& current = PlayerEvents().current;
        // Null covers both no current event and an id without a configuration. Callers then get an
        // empty list and need no check of their own.
        const EventConfig* config = current ? m_manager->GetConfig(current->eventId) : nullptr;
        return config ? config->levelPack().levelTemplateNames : std::vector<std::string>{};
    }

    void AddCheatLevel() const {
        // Nothing is selected when the page was built without event levels, and an empty name must
        // not enter the sequence.
        if (m_cheatLevelSelected.empty()) {
            return;
        }
        std::vector<std::string>& levels = m_manager->cheatLevels;
        // The list belongs to the manager, keeps the order of the presses and accepts the same
        // level more than once.
        levels.push_back(m_cheatLevelSelected);
        Log::Warning("LevelAdded: {}", m_cheatLevelSelected);
        std::string sequence;
        for (const std::string& level : levels) {
            sequence += level + "; ";
        }
        Log::Error("Levels in sequence: {}", sequence);
    }

    // Encodes the current run into a raw leaderboard score, decodes that number again and logs
    // both sides, so that time, stars and score can be compared. It changes neither the run nor
    // the stored event.
    void TestEncoding() const {
        const EventRun& run = m_manager->run;
        const float time = run.GetLevelSequenceTimeSpend();
        const int stars = run.GetLevelSequenceCollectedStars();
        const LeaderboardEventScore score = LeaderboardEventScore::CreateFromLevelData(run, m_manager->config());
        if (score.isEmpty()) {
            Log::Error("[EventsDebugMenu] The run has no time to encode; add a level result with some seconds");
            return;
        }
        const int raw = score.leaderboardRawScore();
        // The raw score is decoded with the star price from the same configuration that was passed
        // to the encoding; another price would split the number into different stars and time.
        const LeaderboardEventScore::Decoded decoded =
            LeaderboardEventScore::DecodeRawScore(raw, m_manager->config().pointsForStar());
        Log::Error(
            "Encoding: TotalTime = {}, TotalStars = {}, ScoreDisplay = {} PrecisiveScore = {} EncodedResult = {}", time,
            stars, run.GetTotalPoints(), score.TestCalculateTotalScore(), raw);
        Log::Error("Decoding from [{}]: RestoredTime = {} DecodedStars = {}, DecodedScore = {}", raw,
                   decoded.totalTimeSec, decoded.stars, decoded.score);
    }

    void ConstructEventEnd(IContainer& page) {
        PlayerProgress& player = *m_player;
        page.Separator();
        ClockLabel(page, "Current Time To End:", [&player](const ProtectedTime& clock) {
            const LiveEventData& events = player.GetProgress().eventData;
            // Returning here keeps the read through `current` below from being reached when there
            // is no event data.
            if (!events.HasData()) {
                return std::string("No active event");
            }
            return TimeSpanLocalization::ToLocalizedString(events.current->endDate - clock.UtcNow(),
                                                           TimeFormatOptions::Default());
        });
        EndControls(
            page, m_hours, m_minutes,
            [this](TimeSpan span) {
                // Moves the end relative to its stored value, so repeated presses add up: an end
                // at 12:00 moved twice by 2 hours becomes 16:00. The other callback sets the end
                // outright.
                ChangeCurrentEvent([span](EventData& event) { event.endDate = event.endDate + span; });
            },
            [this](DateTime end) { ChangeCurrentEvent([end](EventData& event) { event.endDate = end; }); });
    }

    void ConstructCustomEvent(IContainer& page) {
        page.Separator();
        page.Label("Create custom event");
        EventDropdown(page, m_events, m_eventIdToCreate);
        ButtonAtNow(page, "Create", [this](DateTime now) { CreateEvent(now); });
    }

    void CreateEvent(DateTime now) const {
        const EventConfig* config = m_manager->GetConfig(m_eventIdToCreate);
        // The id is checked before anything is touched, so an unknown one leaves the current event
        // and mission as they were.
        if (!config) {
            Log::Error("[EventsDebugMenu] No event has the id {}", m_eventIdToCreate);
            return;
        }
        LiveEventData& events = PlayerEvents();
        // Replaces the current event outright, and fields not named here take their defaults, so
        // it starts without results or announcements. The old event is not moved to `previous`.
        events.current = EventData{.eventId = m_eventIdToCreate, .endDate = now + kCreatedEventLength, .starDate = now};
        // The mission pool is generated from the name of the new event, so it is replaced together
        // with the event and stored by the same commit.
        events.mission = MissionData{.missionPoolByRank = m_manager->mission.GeneratePool(config->eventName)};
        m_player->CommitProgress();
    }

    void ConstructSchedule(IContainer& page) {
        page.Separator();
        page.Label("Months for schedule from start date");
        SliderFor(page, m_scheduleMonth, 0, 24).ShowValue(true);
        page.Button("Print schedule").OnClick([this] { PrintSchedule(); });
    }

    void PrintSchedule() const {
        const LiveEventsManager& manager = *m_manager;
        const EventsConfig& config = manager.config();
        const DateTime start = config.StartDate();
        // The span is measured in real calendar months, so one month from 1 January is 31 days and
        // one from 1 April is 30.
        const double spanDays = (start.AddMonths(m_scheduleMonth) - start).TotalDays();
        const int length = config.eventDaysDuration();
        const auto packOf = [&config](int eventId) {
            const EventConfig* event = config.GetConfig(eventId);
            return event ? event->levelPack().packName : std::string("?");
        };
        // Steps through the schedule one event length at a time, with both ends included. With a
        // length of 7 and a span of 31 days it visits the offsets 0, 7, 14, 21 and 28; with 0
        // months only the first. It relies on a duration above 0 to move forward.
        for (int offset = 0; offset == 0 || offset <= spanDays; offset += length) {
            const DateTime date = start.AddDays(offset);
            const EventConfig* scheduled = manager.schedule.GetEventByScheduleFor(date);
            if (!scheduled) {
                continue;
            }
            const std::string from = date.ToString("d");
            // This is the day on which the next slot starts: a slot of 7 days from 1 March is
            // printed as ending on 8 March.
            const std::string to = date.AddDays(length).ToString("d");
            const EventSchedule::Validity validity = manager.schedule.IsEventValid(*scheduled, date);
            if (validity) {
                Log::Info("[Start = {}] [End = {}] [ID = {}] [Name = {}] [LevelPack = {}]", from, to,
                          scheduled->eventId, scheduled->eventName, packOf(scheduled->eventId));
                continue;
            }
            // A scheduled event that is not valid on its date is logged beside the id that the
            // check gives in its place. That id may have no configuration, so its name and pack
            // fall back to "?".
            const EventConfig* replacement = config.GetConfig(validity.validEventId);
            Log::Warning(
                "[Start = {}] [End = {}] [ExpectedID = {}] [RealID = {}] [Name = {}], [ Valid Pack = {}] "
                "[Invalid Pack = {}] [Calendar StartDate Pack = {}] [Calendar EndDate Pack = {}] ",
                from, to, scheduled->eventId, validity.validEventId, replacement ? replacement->eventName : "?",
                packOf(validity.validEventId), packOf(scheduled->eventId), validity.levelPackNameForStartDate,
                validity.levelNamePackForEndDate);
        }
    }

    void ConstructEventResult(IContainer& page) {
        page.Separator();
        RankDropdown(page, m_rankToDisplay);
        EventDropdown(page, m_events, m_eventIdToClaimBadge);
        page.Label("Place for ribbon (0 - no ribbon, [1 - 100] - top place ribbon");
        SliderFor(page, m_placeForRankRibbon, 0, 100).ShowValue(true);
        ButtonAtNow(page, "Open Event Result", [this](DateTime now) { OpenEventResult(now); }).HideMenuOnClick();
    }

    void OpenEventResult(DateTime now) const {
        LiveEventData& events = PlayerEvents();
        // Fabricates a finished event, since the result screen needs one to show. Score, stars and
        // time are fixed; the event, rank and place come from the controls above. Completed
        // missions are carried over from the current event, or 0 without one.
        events.previous = EventData{
            .eventId = m_eventIdToClaimBadge,
            .bestLevelSequenceResult = {.score = 10000, .stars = 40, .totalTime = 240.0f},
            .lastKnownRankPercent = RankPercentShown(m_rankToDisplay),
            .lastKnownGlobalPlace = m_placeForRankRibbon,
            .isEventTutorialPassed = true,
            .isEventScreenAnnounced = true,
            .completedMissions = events.current ? events.current->completedMissions : 0,
            .endDate = now - TimeSpan::FromHours(1),
            .starDate = now - TimeSpan::FromHours(2),
        };
        m_player->CommitProgress();
        Scenes::SwitchTo<EventResultController>();
    }

    void ConstructBadges(IContainer& page) {
        PlayerProgress& player = *m_player;
        page.Separator();
        page.Label("Add badge");
        // Rank, event and place are the same members that other sections edit. The rank and place
        // chosen here also shape "Open Event Result", and the event chosen here is also the one
        // that "Create" uses.
        RankDropdown(page, m_rankToDisplay);
        EventDropdown(page, m_events, m_eventIdToCreate);
        page.Label("Place for ribbon (0 - no ribbon, [1 - 100] - top place ribbon:");
        SliderFor(page, m_placeForRankRibbon, 0, 100).ShowValue(true);
        ButtonAtNow(page, "Add Badge", [this, &player](DateTime now) {
            // Raises the id to at least 1 before it is used, and the raised value stays selected.
            m_eventIdToCreate = std::max(m_eventIdToCreate, 1);
            m_manager->CollectBadge(player.GetProgress().eventData, now, m_eventIdToCreate, m_placeForRankRibbon,
                                    static_cast<float>(ThresholdOf(m_rankToDisplay)));
            player.CommitProgress();
        });
        ButtonAtNow(page, "Add All", [this, &player](DateTime now) {
            // Walks the ids from 1 to the number of events, which expects them to be numbered
            // without gaps. Each badge gets place 0 and a random percentage, and one commit after
            // the loop stores them all.
            for (int id = 1; id <= static_cast<int>(m_events.size()); ++id) {
                m_manager->CollectBadge(player.GetProgress().eventData, now, id, 0,
                                        static_cast<float>(Random::Range(1, 100)));
            }
            player.CommitProgress();
        }).HideMenuOnClick();
        page.Button("Clear All")
            .OnClick([&player] {
                player.GetProgress().eventData.eventBadges = LiveEventData::Badges{};
                player.CommitProgress();
            })
            .HideMenuOnClick();
    }

    // Gives the configured percentage for a rank, which "Add Badge" passes on as the player's
    // standing. Ranks without a case, Diamond among them, give 0.
    int ThresholdOf(EventRankTypeId rank) const {
        const RankThresholds& thresholds = m_manager->config().rankThresholds();
        switch (rank) {
            case EventRankTypeId::Gold:
                return thresholds.GoldPercentThreshold;
            case EventRankTypeId::Silver:
                return thresholds.SilverPercentThreshold;
            case EventRankTypeId::Bronze:
                return thresholds.BronzePercentThreshold;
            default:
                return 0;
        }
    }

    void ConstructFakeLeaderboard(IContainer& page) {
        page.Separator();
        page.Label("Fill leaderboard");
        page.Label("Players Count:");
        SliderFor(page, m_playersCount, 1, 100).ShowValue(true);
        page.Label("Min time:");
        SliderFor(page, m_minTime, 1.0f, 240.0f).ShowValue(true, 2);
        page.Label("Max Time:");
        SliderFor(page, m_maxTime, 1.0f, 240.0f).ShowValue(true, 2);
        page.Label("Max Stars:");
        SliderFor(page, m_maxStarsForGenerate, 1, 100).ShowValue(true);
        page.Label("Min Stars:");
        SliderFor(page, m_minStarsForGenerate, 1, 100).ShowValue(true);
        page.Button("Generate").OnClick([this] { GenerateLeaderboard(); }).HideMenuOnClick();
    }

    void GenerateLeaderboard() const {
        auto& boards = Services::Get<OrvaneLeaderboards>();
        // Clears what the leaderboards had cached before the new board is generated.
        boards.ResetCache();
        const LocalApiEventGenerationParams parameters{.MaxStars = m_maxStarsForGenerate,
                                                       .MaxTime = m_maxTime,
                                                       .MinStars = m_minStarsForGenerate,
                                                       .MinTime = m_minTime,
                                                       .PlayersCount = m_playersCount};
        // This is a copy, so the generated board counts only once SetData puts it back.
        LocalApiData data = LocalApiDataStorage::GetData();
        LocalApiDataGenerator::GenerateEventLeaderboard(parameters, data, boards);
        LocalApiDataStorage::SetData(std::move(data));
    }

    /// Changes the stored current event and commits it; without one there is nothing to change.
    void ChangeCurrentEvent(const std::function<void(EventData&)>& change) const {
        if (std::optional<EventData>& current = PlayerEvents().current) {
            // The change runs before this function returns, which is why callers may capture their
            // locals by reference, and before the commit, so the commit includes it.
            change(*current);
            m_player->CommitProgress();
        }
    }

    // Marked as completed from the start, because the page offers controls only for its stars and
    // seconds.
    EventLevelResult m_levelToAdd{.isCompleted = true};
    std::string m_cheatLevelSelected;
    int m_eventIdToClaimBadge = 1;
    int m_eventIdToCreate = 1;
    int m_hours = 0;
    int m_levelsAdded = 0;
    int m_maxStarsForGenerate = 40;
    float m_maxTime = 240.0f;
    int m_minStarsForGenerate = 1;
    float m_minTime = 40.0f;
    int m_minutes = 0;
    int m_placeForRankRibbon = 0;
    int m_playersCount = 1;
    EventRankTypeId m_rankToDisplay = EventRankTypeId::Bronze;
    int m_scheduleMonth = 0;
};

REGISTER_DEBUG_MENU(EventsDebugMenu);

}  // namespace
}  // namespace Tandwick
