#pragma once

#include <functional>

#include "Game/Debug/LocalApi/LocalApiData.h"

namespace Tandwick {

class OrvaneLeaderboards;

/// What the fake players of the daily, streak and weekly boards are like. Ranges include both ends.
struct LocalApiGenerationParams {
    static constexpr float minPossibleTime = 1.0f;
    static constexpr float maxPossibleTime = 99.0f;
    static constexpr int minPossibleAttempts = 1;
    static constexpr int maxPossibleAttempts = 20;

    float minTime = 10.0f;
    float maxTime = 50.0f;
    int minAttempts = 1;
    int maxAttempts = 5;
    float tenStarsChance = 0.5f;
    /// In either order.
    int minStreak = 1;
    int maxStreak = 100;
    int playersCount = 10;
    int launchedButNotCompletedCount = 10;
    float allDaysWeeklyChance = 0.2f;
    int randomSeed = 0;

    void SetTime(float a, float b);
    void SetAttempts(int a, int b);
    void SetPlayersCount(int count);
};

/// What the fake players of the event board are like.
struct LocalApiEventGenerationParams {
    /// Not included.
    int MaxStars = 40;
    float MaxTime = 240.0f;
    int MinStars = 1;
    float MinTime = 30.0f;
    int PlayersCount = 100;
};

/// Invents players and friends for the mock. It only adds to the data; saving is the caller's.
namespace LocalApiDataGenerator {

/// The same parameters on the same weekday add the same players. Their leagues go up to `highestLeague`, and the
/// weekly boards hold the days of the week up to `now`'s.
void Generate(const LocalApiGenerationParams& parameters, LocalApiData& data, OrvaneLeaderboards& boards,
              int highestLeague, DateTime now, bool includeEvents);
void GenerateEventLeaderboard(const LocalApiEventGenerationParams& parameters, LocalApiData& data,
                              OrvaneLeaderboards& boards, RandomGenerator& random = Random::Generator());

std::string GenerateFakeGoodName(const std::function<bool(const std::string&)>& isFree,
                                 RandomGenerator& random = Random::Generator());
/// New names, which are neither friends nor on today's board.
std::vector<std::string> CreateFriends(LocalApiData& data, OrvaneLeaderboards& boards, int count,
                                       RandomGenerator& random = Random::Generator());
/// Other players of today's board, followed by the present friends.
std::vector<std::string> FindFriends(LocalApiData& data, OrvaneLeaderboards& boards, int count,
                                     RandomGenerator& random = Random::Generator());

}  // namespace LocalApiDataGenerator
}  // namespace Tandwick
