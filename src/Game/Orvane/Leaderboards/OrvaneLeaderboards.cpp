/*
 * Builds the boards and ties each to its platform model and to the function that derives its score
 * from the player's progress. CreateModel defines a board on the platform and keeps its model in
 * m_models; the event and league variants prepare the definitions for it. When
 * OnPlayerStateChanged is published, every board is reset.
 */
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/Orvane/Leaderboards/LeaderboardModel.h"
#include "Game/Orvane/Leaderboards/LeaguesLeaderboardModel.h"
#include "Game/Orvane/Leaderboards/ProgressScores.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Modules/EventBus/EventBus.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick {

// Members are initialised in the order of their declaration, so the references, m_scores and
// m_models are ready before the first CreateModel. The lambdas hold `this`, so the object has to
// stay at its address, and the services passed in must outlive it. The names of the event and
// quest boards are read here once; a later change in the config does not reach them.
OrvaneLeaderboards::OrvaneLeaderboards(const LiveEventsManager& events, PlayerProgress& player,
                                       const LevelPackRegistry& registry, Orvane::IPlatform& platform,
                                       const ILeaguesService& leagues)
    : m_events(events),
      m_platform(platform),
      m_scores(player, registry, m_events),
      m_launched(CreateModel({"TWKD_LB_TODAY_LAUNCHED_U8", "TWKD_STAT_TODAY_LAUNCHED_U8"}),
                 [this](const ProtectedTime& clock) { return m_scores.TodayLaunched(clock); }),
      m_allStars(CreateModel({"TWKD_LB_TODAY_10_STARS_U8", "TWKD_STAT_TODAY_10_STARS_U8"}),
                 [this](const ProtectedTime& clock) { return m_scores.TodayLevelAllStars(clock); }),
      m_completed(CreateModel({"TWKD_LB_TODAY_COMPLETED_U8", "TWKD_STAT_TODAY_COMPLETED_U8"}),
                  [this](const ProtectedTime& clock) { return m_scores.TodayLevel(clock); }),
      m_week(CreateLeaguesModel(leagues), [this](const ProtectedTime& clock) { return m_scores.Week(clock); }),
      m_streak(CreateModel({"TWKD_LB_TODAY_STREAK_U8", "TWKD_STAT_TODAY_STREAK_U8"}),
               [this](const ProtectedTime& clock) { return m_scores.TodayStreak(clock); }),
      m_event(CreateEventModel(m_events.config().leaderboardName(), m_events.config().leaderboardStats(),
                               /*friendsOnly=*/false),
              [this](const ProtectedTime& clock) { return m_scores.Event(clock); }),
      m_friendsEvent(CreateEventModel(m_events.config().friendLeaderboardName(),
                                      m_events.config().friendLeaderboardStats(), /*friendsOnly=*/true),
                     [this](const ProtectedTime& clock) { return m_scores.Event(clock); }),
      m_friendsQuest(CreateEventModel(m_events.quest.questLeaderboardName(), m_events.quest.questLeaderboardParamName(),
                                      /*friendsOnly=*/true),
                     [this](const ProtectedTime& clock) { return m_scores.Quest(clock); }),
      m_subscription(EventBus::Subscribe<OnPlayerStateChanged>([this] { ResetCache(); })) {}

// ResetCache goes by this list, so a board left out of it would not be reset when the player
// changes.
std::array<ILeaderboard*, 8> OrvaneLeaderboards::All() {
    return {&m_launched, &m_completed, &m_allStars, &m_streak, &m_week, &m_event, &m_friendsEvent, &m_friendsQuest};
}

void OrvaneLeaderboards::ResetCache() {
    for (ILeaderboard* board : All()) {
        board->Reset();
    }
}

std::shared_ptr<ILeaderboardModel> OrvaneLeaderboards::CreateModel(Orvane::BoardDefinition board) {
    // Has to come before the next line, which moves the names out of `board`.
    m_platform.DefineBoard(board);
    // Ownership is shared: the board that gets this model and registeredModels() refer to the same
    // object.
    return m_models.emplace_back(std::make_shared<LeaderboardModel>(std::move(board)));
}

std::shared_ptr<ILeaderboardModel> OrvaneLeaderboards::CreateEventModel(std::string name, std::string statName,
                                                                        bool friendsOnly) {
    Log::Info("[Leaderboard] Create event model with name: {} and stats {}", name, statName);
    // The quest board takes its slots from the event too, so all three boards made here change
    // period together.
    const EventsConfig& config = m_events.config();
    const Orvane::BoardSchedule eventSlots{config.StartDate(), config.eventDaysDuration()};
    return CreateModel({std::move(name), std::move(statName), eventSlots, friendsOnly});
}

std::shared_ptr<ILeaderboardModel> OrvaneLeaderboards::CreateLeaguesModel(const ILeaguesService& leagues) {
    LeaguesLeaderboardModel::ModelsByLevel models;
    for (const auto& [level, league] : leagues.AllLeagues()) {
        // The model of each league enters m_models through CreateModel, but the wrapper returned
        // below does not. With five leagues, m_models holds 5 + 7 = 12 models for the eight
        // boards.
        models[level] =
            CreateModel({league.LeaderboardName, league.StatName, Orvane::BoardSchedule::WeeklyFromMonday()});
    }
    return std::make_shared<LeaguesLeaderboardModel>(leagues, std::move(models));
}

}  // namespace Tandwick
