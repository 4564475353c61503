/*
 * Builds the widgets that edit a simulated leaderboard request, and turns the edited context into
 * data for the local mock API. Each Construct overload adds the shared request settings, then the
 * fields of its own score kind, then the simulate button. The widgets write into the context at
 * once and the button reads that same context when pressed, so there is no apply step.
 * SimulateRequest changes settings that the mock shares between boards, and replaces the records
 * of one board.
 */
#include "Game/Debug/Screens/LeaderboardDebugContextDebugMenu.h"

#include <bit>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/API/ApiFactory.h"
#include "Game/Debug/LocalApi/LocalApiDataGenerator.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/LocalApi/LocalApiSettings.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::LeaderboardDebugContextDebugMenu {
namespace {

constexpr int kShortestDelay = 500;
constexpr int kLongestDelay = 10000;
constexpr int kMostOpponents = 100;
constexpr int kMostCheaters = 5;
// One more than the most opponents: behind 100 of them the player comes last, at place 101.
constexpr int kLowestPlace = 101;
// The two streaks together reach 666 at most, far below the total of 4095 that a cheater's streak
// score is given.
constexpr int kMostStreakDays = 333;
constexpr float kShortestTime = 5.0f;
constexpr float kLongestTime = 111.0f;
constexpr int kMostAttempts = 123;
constexpr int kHighestLeague = 5;

/// A slider that starts from the field as it is now. The field is brought into the slider's range first, so that what
/// the slider shows is what the context holds.
template <class Number>
void FieldSlider(IContainer& container, std::string label, const std::shared_ptr<void>& owner, Number& field,
                 Number min, Number max) {
    // This writes to the context while the page is being built: a delay of 200 becomes 500 even if
    // the slider is never touched.
    field = std::clamp(field, min, max);
    container.Label(std::move(label));
    // The two slider kinds may be different types, so the choice is made by `if constexpr` inside
    // a lambda that is called on the spot, and `auto&` takes whichever comes back.
    auto& slider = [&]() -> auto& {
        if constexpr (std::is_integral_v<Number>) {
            return container.IntSlider(field);
        } else {
            return container.FloatSlider(field);
        }
    }
    ();
    // The handler refers to a field inside the context. Holding `owner`, a share of that context
    // without its type, keeps the reference valid.
    slider.MinMax(min, max).ShowValue(true).OnValueChanged([owner, &field](Number value) { field = value; });
}

void FieldCheckBox(IContainer& container, std::string title, const std::shared_ptr<void>& owner, bool& field) {
    container.CheckBox(std::move(title), field).OnValueChanged([owner, &field](bool value) { field = value; });
}

template <class T>
void ConstructSelfScore(IContainer& container, const std::shared_ptr<LeaderboardDebugContextBase<T>>& context) {
    FieldCheckBox(container, "Be a cheater myself?", context, context->cheaterMyself);
    FieldSlider(container, "My desired place:", context, context->myPlace, 1, kLowestPlace);
    container.LabelValue("Final score", [context] { return context->leaderboardScore.humanReadableScore(); });
}

template <class T>
void ConstructSuccessfulRequest(IContainer& container, const std::shared_ptr<LeaderboardDebugContextBase<T>>& context) {
    FieldCheckBox(container, "Limit opponents count", context, context->limitOpponentsCount);
    // The count matters only while the limit is on; otherwise SimulateRequest takes 100 opponents.
    container.ShowIf([context] { return context->limitOpponentsCount; },
                     [&context](IContainer& limited) {
                         FieldSlider(limited, "Total opponents count:", context, context->totalOpponentsCount, 0,
                                     kMostOpponents);
                     });
    // Cheaters are part of the opponents, not added to them: 5 cheaters among 100 opponents leave
    // 95 honest players.
    FieldSlider(container, "Cheaters count:", context, context->cheatersCount, 0, kMostCheaters);
    FieldCheckBox(container, "My score submitted?", context, context->myScoreSubmitted);
    container.ShowIf([context] { return context->myScoreSubmitted; },
                     [&context](IContainer& submitted) {
                         submitted.WithBackground([&context](IContainer& self) { ConstructSelfScore(self, context); });
                     });
}

/// The simulation answers through the local mock, so it is offered while the mock is the selected service.
template <class T>
void ConstructSimulateButton(IContainer& container, const std::shared_ptr<LeaderboardDebugContextBase<T>>& context,
                             const std::function<std::string()>& boardName) {
    container.ShowIf([] { return ApiFactory::GetSelectedApiType() == ApiType::Local; },
                     [&](IContainer& local) {
                         // The handler keeps the context and asks for the board's name at the
                         // press, so a simulation uses the values as they are then.
                         local.Button("Simulate on local board").OnClick([context, boardName] {
                             SimulateRequest(*context, boardName(), Random::Generator());
                         });
                     });
}

template <class T>
void ConstructBase(IContainer& container, const std::shared_ptr<LeaderboardDebugContextBase<T>>& context) {
    FieldSlider(container, "Request delay:", context, context->requestDelay, kShortestDelay, kLongestDelay);
    FieldCheckBox(container, "Force fail request", context, context->forceFailRequest);
    // What the board holds matters only to a request that succeeds, so those widgets go away while
    // a failure is forced.
    container.ShowIf([context] { return !context->forceFailRequest; },
                     [&context](IContainer& successful) { ConstructSuccessfulRequest(successful, context); });
    container.Separator();
}

/// Without a cap, a board as full as the cap can make it.
constexpr int kUncappedOpponents = kMostOpponents;
constexpr float kMillisecondsPerSecond = 1000.0f;

}  // namespace

template <ILeaderboardScore T>
void SimulateRequest(const LeaderboardDebugContextBase<T>& context, const std::string& boardName,
                     RandomGenerator& random) {
    // The mock waits once on the way there and once on the way back.
    const float halfDelay = static_cast<float>(context.requestDelay) / kMillisecondsPerSecond / 2.0f;
    LocalApiSettings::SetSimulateResponseDelay(true);
    // Equal bounds make the delay fixed: 2000 ms become 1 second each way.
    LocalApiSettings::SetMinMaxFakeDelaySec({halfDelay, halfDelay});
    // Set in both cases, so that a simulation without a failure also ends the outage of an earlier
    // one.
    LocalApiSettings::SetSimulateUnavailable(context.forceFailRequest);

    LocalApiData& data = LocalApiDataStorage::GetData();
    LocalApiLeaderboardData& board = data.GetLeaderboardData(boardName);
    // Without this the opponents of an earlier simulation would stay among the new ones.
    board.records.clear();
    const int opponents = context.limitOpponentsCount ? context.totalOpponentsCount : kUncappedOpponents;
    // Capping the cheaters also keeps the upper bound of the clamp below from going under zero,
    // which std::clamp does not allow.
    const int cheaters = std::min(context.cheatersCount, opponents);
    // Needed even when the player's score is not submitted, because the honest opponents are drawn
    // around it.
    const int ownScore =
        context.cheaterMyself ? context.GenerateCheaterScoreRaw() : context.leaderboardScore.leaderboardRawScore();
    // Cheaters top the board, so the honest players above the player fill the places between them.
    const int betterPlayers = std::clamp(context.myPlace - 1 - cheaters, 0, opponents - cheaters);
    // Refers to the board that is being filled, so each new name is checked against the board as
    // it stands at that moment.
    const auto isFree = [&board](const std::string& name) { return !board.Has(name); };
    // Opponents come in three runs. With 100 of them, 3 cheaters and place 25, betterPlayers is
    // 21: indices 0 to 2 cheat, 3 to 23 draw a better score and 24 to 99 a worse one. That puts 24
    // players ahead of the player.
    for (int i = 0; i < opponents; ++i) {
        const int score = i < cheaters
                              ? context.GenerateCheaterScoreRaw()
                              : context.GenerateBetterOrWorseScoreRaw(ownScore, i < cheaters + betterPlayers, random);
        board.records.push_back({LocalApiDataGenerator::GenerateFakeGoodName(isFree, random), score});
    }
    if (context.myScoreSubmitted) {
        board.records.push_back(LocalApiRecord::CreateSelf(ownScore));
    }
    // Comes after the last record, so that the whole board is what gets saved.
    LocalApiDataStorage::SaveAndInvalidateCache();
    Log::Info("[LeaderboardDebugContext] '{}' holds {} players, {} of them cheaters; the local API answers in {} ms{}",
              boardName, board.records.size(), cheaters, context.requestDelay,
              context.forceFailRequest ? ", with an outage" : "");
}

// The template's body is in this source file, so other files can link only against the score kinds
// instantiated here. A new kind needs a line of its own.
template void SimulateRequest(const LeaderboardDebugContextBase<LeaderboardLevelScore>&, const std::string&,
                              RandomGenerator&);
template void SimulateRequest(const LeaderboardDebugContextBase<LeaderboardStreakScore>&, const std::string&,
                              RandomGenerator&);
template void SimulateRequest(const LeaderboardDebugContextBase<LeaderboardWeeklyScore>&, const std::string&,
                              RandomGenerator&);

// Counts the set bits: 0b0010100 gives 2. std::popcount accepts unsigned types only, hence the
// cast.
int DaysCompleted(int levelsCompletedMask) {
    return std::popcount(static_cast<unsigned>(levelsCompletedMask));
}

// Sets the lowest bits: 3 days give 0b111, and 0 days give 0.
int FirstDaysMask(int days) {
    return (1 << days) - 1;
}

void Construct(IContainer& container, std::shared_ptr<LeaderboardDebugContextLevelScore> context,
               OrvaneLeaderboards& boards) {
    // The score type is spelled out because it cannot be deduced from a shared_ptr to the derived
    // context.
    ConstructBase<LeaderboardLevelScore>(container, context);
    LeaderboardLevelScore& score = context->leaderboardScore;
    FieldSlider(container, "Stars collected:", context, score.starsCollected, 0, 10);
    FieldSlider(container, "Completion time:", context, score.completionTime, kShortestTime, kLongestTime);
    FieldSlider(container, "Attempts:", context, score.attempts, 1, kMostAttempts);
    container.CheckBox("Crown earned:", [context] { return context->leaderboardScore.crownEarned; })
        .OnValueChanged([context](bool crown) { context->leaderboardScore.crownEarned = crown; });
    FieldSlider(container, "League level:", context, score.leagueLevel, 1, kHighestLeague);
    ConstructSimulateButton<LeaderboardLevelScore>(
        container, context, [&boards] { return boards.leaderboardTodayLevelCompleted().name(); });
}

void Construct(IContainer& container, std::shared_ptr<LeaderboardDebugContextStreak> context,
               OrvaneLeaderboards& boards) {
    ConstructBase<LeaderboardStreakScore>(container, context);
    FieldSlider(container, "Medal streak:", context, context->leaderboardScore.medal, 0, kMostStreakDays);
    FieldSlider(container, "Regular streak:", context, context->leaderboardScore.regular, 0, kMostStreakDays);
    ConstructSimulateButton<LeaderboardStreakScore>(container, context,
                                                    [&boards] { return boards.leaderboardTodayStreak().name(); });
}

void Construct(IContainer& container, std::shared_ptr<LeaderboardDebugContextWeekly> context,
               OrvaneLeaderboards& boards) {
    ConstructBase<LeaderboardWeeklyScore>(container, context);
    const int weekLimit = LeaderboardWeeklyScore::GetScoreLimit().weeklyScore;
    FieldSlider(container, "Week score:", context, context->leaderboardScore.weeklyScore, 0, weekLimit);
    container.Label("Days completed:");
    // The mask tells which days were completed, the slider only how many. Moving it to 3 replaces
    // whatever mask there was with the first three days.
    container.IntSlider([context] { return DaysCompleted(context->leaderboardScore.levelsCompletedMask); })
        .MinMax(1, LeaderboardWeeklyScore::kDaysInWeek)
        .ShowValue(true)
        .OnValueChanged([context](int days) { context->leaderboardScore.levelsCompletedMask = FirstDaysMask(days); });
    ConstructSimulateButton<LeaderboardWeeklyScore>(container, context,
                                                    [&boards] { return boards.leaderboardCurrentWeek().name(); });
}

}  // namespace Tandwick::LeaderboardDebugContextDebugMenu
