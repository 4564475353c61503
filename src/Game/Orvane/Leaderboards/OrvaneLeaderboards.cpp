#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/Orvane/Leaderboards/LeaderboardModel.h"
#include "Game/Orvane/Leaderboards/LeaguesLeaderboardModel.h"
#include "Game/Orvane/Leaderboards/ProgressScores.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Modules/EventBus/EventBus.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick {
namespace {

const QuestManager& Quest() {
    return Services::Get<LiveEventsManager>().quest;
}

const EventsConfig& Events() {
    return Services::Get<LiveEventsManager>().config();
}

}  // namespace

OrvaneLeaderboards::OrvaneLeaderboards()
    : m_launched(CreateModel({"TWKD_LB_TODAY_LAUNCHED_U8", "TWKD_STAT_TODAY_LAUNCHED_U8"}),
                 ProgressScores::TodayLaunched),
      m_allStars(CreateModel({"TWKD_LB_TODAY_10_STARS_U8", "TWKD_STAT_TODAY_10_STARS_U8"}),
                 ProgressScores::TodayLevelAllStars),
      m_completed(CreateModel({"TWKD_LB_TODAY_COMPLETED_U8", "TWKD_STAT_TODAY_COMPLETED_U8"}),
                  ProgressScores::TodayLevel),
      m_week(CreateLeaguesModel(), ProgressScores::Week),
      m_streak(CreateModel({"TWKD_LB_TODAY_STREAK_U8", "TWKD_STAT_TODAY_STREAK_U8"}), ProgressScores::TodayStreak),
      m_event(CreateEventModel(Events().leaderboardName(), Events().leaderboardStats(), /*friendsOnly=*/false),
              ProgressScores::Event),
      m_friendsEvent(
          CreateEventModel(Events().friendLeaderboardName(), Events().friendLeaderboardStats(), /*friendsOnly=*/true),
          ProgressScores::Event),
      m_friendsQuest(
          CreateEventModel(Quest().questLeaderboardName(), Quest().questLeaderboardParamName(), /*friendsOnly=*/true),
          ProgressScores::Quest),
      m_subscription(EventBus::Subscribe<OnPlayerStateChanged>([this] { ResetCache(); })) {}

std::array<ILeaderboard*, 8> OrvaneLeaderboards::All() {
    return {&m_launched, &m_completed, &m_allStars, &m_streak, &m_week, &m_event, &m_friendsEvent, &m_friendsQuest};
}

void OrvaneLeaderboards::ResetCache() {
    for (ILeaderboard* board : All()) {
        board->Reset();
    }
}

std::shared_ptr<ILeaderboardModel> OrvaneLeaderboards::CreateModel(Orvane::BoardDefinition board) {
    Services::Get<Orvane::IPlatform>().DefineBoard(board);
    return m_models.emplace_back(std::make_shared<LeaderboardModel>(std::move(board)));
}

std::shared_ptr<ILeaderboardModel> OrvaneLeaderboards::CreateEventModel(std::string name, std::string statName,
                                                                        bool friendsOnly) {
    Log::Info("[Leaderboard] Create event model with name: {} and stats {}", name, statName);
    const Orvane::BoardSchedule eventSlots{Events().StartDate(), Events().eventDaysDuration()};
    return CreateModel({std::move(name), std::move(statName), eventSlots, friendsOnly});
}

std::shared_ptr<ILeaderboardModel> OrvaneLeaderboards::CreateLeaguesModel() {
    const auto& leagues = Services::Get<ILeaguesService>();
    LeaguesLeaderboardModel::ModelsByLevel models;
    for (const auto& [level, league] : leagues.AllLeagues()) {
        models[level] =
            CreateModel({league.LeaderboardName, league.StatName, Orvane::BoardSchedule::WeeklyFromMonday()});
    }
    return std::make_shared<LeaguesLeaderboardModel>(leagues, std::move(models));
}

}  // namespace Tandwick
