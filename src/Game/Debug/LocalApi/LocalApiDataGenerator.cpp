#include "Game/Debug/LocalApi/LocalApiDataGenerator.h"

#include <bit>
#include <sstream>

#include "Engine/Data/Files.h"
#include "Engine/Data/Resources.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Leagues/LeaguesConfig.h"
#include "Modules/Utility/TimeExtensions.h"

namespace Tandwick {

void LocalApiGenerationParams::SetTime(float a, float b) {
    minTime = std::min(a, b);
    maxTime = std::max(a, b);
}

void LocalApiGenerationParams::SetAttempts(int a, int b) {
    minAttempts = std::min(a, b);
    maxAttempts = std::max(a, b);
}

void LocalApiGenerationParams::SetPlayersCount(int count) {
    playersCount = count;
    launchedButNotCompletedCount = std::min(launchedButNotCompletedCount, count);
}

namespace LocalApiDataGenerator {
namespace {

constexpr int kAllStars = 10;

/// A list of invented handles, one to a line.
struct FakeNames {
    std::vector<std::string> names;

    static std::shared_ptr<FakeNames> LoadAsset(std::string_view name) {
        std::istringstream lines(ReadFile(Resources::Require(fmt::format("debug/{}.txt", name))));
        auto list = std::make_shared<FakeNames>();
        for (std::string line; std::getline(lines >> std::ws, line);) {
            list->names.push_back(line);
        }
        return list;
    }
};

LocalApiLeaderboardData& CompletedBoard(LocalApiData& data, OrvaneLeaderboards& boards) {
    return data.GetLeaderboardData(boards.leaderboardTodayLevelCompleted().name());
}

std::vector<std::string> GenerateNames(int count, RandomGenerator& random, std::set<std::string> taken = {}) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(GenerateFakeGoodName([&](const std::string& name) { return !taken.contains(name); }, random));
        taken.insert(names.back());
    }
    return names;
}

/// One generation of the daily, streak and weekly boards.
class DayGeneration {
public:
    /// The weekly boards hold the days of the week up to `now`'s; the players' leagues go up to `highestLeague`.
    DayGeneration(const LocalApiGenerationParams& parameters, LocalApiData& data, RandomGenerator& random,
                  OrvaneLeaderboards& boards, int highestLeague, DateTime now)
        : m_params(parameters),
          m_data(data),
          m_random(random),
          m_boards(boards),
          m_highestLeague(highestLeague),
          m_now(now) {}

    void Run() {
        GeneratePlayers();
        PopulateDailyCompletedLeaderboards();
        PopulateLaunchedLeaderboard();
        PopulateStreakLeaderboard();
        PopulateWeeklyLeaderboards();
    }

private:
    void Add(const std::string& board, std::string id, std::int64_t score) {
        m_data.GetLeaderboardData(board).records.push_back({std::move(id), score});
    }

    int Between(int a, int b) { return m_random.Range(std::min(a, b), std::max(a, b) + 1); }

    void GeneratePlayers() {
        for (std::string& name : GenerateNames(m_params.playersCount, m_random)) {
            LeaderboardLevelScore score;
            score.completionTime = m_random.Range(m_params.minTime, m_params.maxTime);
            score.crownEarned = m_random.Value() <= m_params.tenStarsChance;
            score.starsCollected = score.crownEarned ? kAllStars : Between(1, kAllStars - 1);
            score.attempts = Between(m_params.minAttempts, m_params.maxAttempts);
            score.leagueLevel = Between(1, m_highestLeague);
            m_players.emplace_back(std::move(name), score);
        }
    }

    void PopulateDailyCompletedLeaderboards() {
        for (const auto& [name, score] : m_players) {
            Add(m_boards.leaderboardTodayLevelCompleted().name(), name, score.leaderboardRawScore());
            if (score.crownEarned) {
                Add(m_boards.leaderboardTodayLevelCompletedAllStars().name(), name, score.leaderboardRawScore());
            }
        }
    }

    void PopulateLaunchedLeaderboard() {
        const std::string board = m_boards.leaderboardTodayLevelLaunched().name();
        for (const auto& [name, score] : m_players) {
            Add(board, name, score.finalScore());
        }
        for (int i = 0; i < m_params.launchedButNotCompletedCount; ++i) {
            Add(board, LocalApiRecord::GenerateId(m_random), 1);
        }
    }

    void PopulateStreakLeaderboard() {
        for (const auto& [name, score] : m_players) {
            const int regular = Between(m_params.minStreak, m_params.maxStreak);
            const LeaderboardStreakScore streak{regular, Between(score.crownEarned, regular), score.leagueLevel};
            Add(m_boards.leaderboardTodayStreak().name(), name, streak.leaderboardRawScore());
        }
    }

    void PopulateWeeklyLeaderboards() {
        const int allDays = (1 << GetDayNumberFromMonday(m_now)) - 1;
        for (const auto& [name, score] : m_players) {
            const int days = m_random.Value() <= m_params.allDaysWeeklyChance ? allDays : m_random.Range(1, allDays);
            const LeaderboardWeeklyScore week{days, score.finalScore() * std::popcount(static_cast<unsigned>(days))};
            Add(LeaguesConfig::instance().GetLeagueInfo(score.leagueLevel)->LeaderboardName, name,
                week.leaderboardRawScore());
        }
    }

    const LocalApiGenerationParams& m_params;
    LocalApiData& m_data;
    RandomGenerator& m_random;
    OrvaneLeaderboards& m_boards;
    int m_highestLeague;
    DateTime m_now;
    std::vector<std::pair<std::string, LeaderboardLevelScore>> m_players;
};

}  // namespace

void Generate(const LocalApiGenerationParams& parameters, LocalApiData& data, OrvaneLeaderboards& boards,
              int highestLeague, DateTime now, bool includeEvents) {
    RandomGenerator random(parameters.randomSeed);
    DayGeneration(parameters, data, random, boards, highestLeague, now).Run();
    if (includeEvents) {
        GenerateEventLeaderboard({}, data, boards, random);
    }
}

void GenerateEventLeaderboard(const LocalApiEventGenerationParams& parameters, LocalApiData& data,
                              OrvaneLeaderboards& boards, RandomGenerator& random) {
    LocalApiLeaderboardData& board = data.GetLeaderboardData(boards.leaderboardEvent().name());
    for (std::string& name : GenerateNames(parameters.PlayersCount, random)) {
        const int stars = random.Range(parameters.MinStars, parameters.MaxStars);
        const float seconds = random.Range(parameters.MinTime, parameters.MaxTime);
        const LeaderboardEventScore score{seconds, stars, LeaderboardEventScore::kDefaultStarPrice};
        board.records.push_back({std::move(name), score.leaderboardRawScore()});
    }
}

std::string GenerateFakeGoodName(const std::function<bool(const std::string&)>& isFree, RandomGenerator& random) {
    constexpr int kListedTries = 101;
    constexpr int kMadeUpTries = 11;
    const std::vector<std::string>& names = Resources::Load<FakeNames>("fake_names")->names;
    for (int tries = 0; tries < kListedTries + kMadeUpTries; ++tries) {
        std::string name = tries < kListedTries ? names.at(random.Range(0, static_cast<int>(names.size())))
                                                : LocalApiRecord::GenerateId(random);
        if (isFree(name)) {
            return name;
        }
    }
    Log::Error("Failed to generate unique id");
    return LocalApiRecord::GenerateId(random);
}

std::vector<std::string> CreateFriends(LocalApiData& data, OrvaneLeaderboards& boards, int count,
                                       RandomGenerator& random) {
    std::set<std::string> taken(data.GetFriends().begin(), data.GetFriends().end());
    for (const LocalApiRecord& record : CompletedBoard(data, boards).records) {
        taken.insert(record.id);
    }
    return GenerateNames(count, random, std::move(taken));
}

std::vector<std::string> FindFriends(LocalApiData& data, OrvaneLeaderboards& boards, int count,
                                     RandomGenerator& random) {
    LocalApiLeaderboardData others = CompletedBoard(data, boards);
    others.RemoveLocalPlayer();
    std::vector<std::string> found;
    while (std::ssize(found) < count && !others.records.empty()) {
        found.push_back(others.records[random.Range(0, static_cast<int>(others.records.size()))].id);
        others.Remove(found.back());
    }
    for (const std::string& id : data.GetFriends()) {
        if (std::ranges::count(found, id) == 0) {
            found.push_back(id);
        }
    }
    return found;
}

}  // namespace LocalApiDataGenerator
}  // namespace Tandwick
