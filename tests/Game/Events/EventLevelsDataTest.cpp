/*
 * Checks the shipped event data against itself: the levels of each event must have the right
 * number of stars, take long enough for an honest run and allow the missions offered with them.
 * Levels are loaded as templates and measured without being played, by counting their elements and
 * by the length of their recorded hint. The helpers turn these measures into the best total that
 * one run can reach. Events whose levels cannot all be loaded are gathered and reported as a skip
 * at the end.
 */
#include <fmt/ranges.h>

#include <numeric>

#include "Game/Events/EventsConfig.h"
#include "Game/Events/Missions/EventMissionConfig.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/LevelPack.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using Levels = std::vector<Template<LevelInfo>>;

/// A faster run is taken for a cheat.
constexpr float kFastestHonestRunSeconds = 10.0f;

template <class Element>
int Count(const Template<LevelInfo>& level) {
    return static_cast<int>(level->Object().GetAllInChildren<Element>(true).size());
}

/// The total of a measure over the run whose levels come first in some order.
template <class Measure, class Order>
auto OverBestRun(Levels levels, Measure measure, Order order) {
    // The levels are sorted by the measured value, so std::greater puts the largest first and
    // std::less the smallest. For a run of four, counts of 1, 5, 2, 4 and 3 under std::greater add
    // up to 5 + 4 + 3 + 2 = 14. There must be at least kLevelsInRun levels. The list is a copy, so
    // the caller's order stays as it was.
    std::ranges::sort(levels, order, measure);
    return std::transform_reduce(levels.begin(), levels.begin() + EventsConfig::kLevelsInRun,
                                 decltype(measure(levels[0]))(), std::plus(), measure);
}

float FastestRunSeconds(const Levels& levels) {
    // The recorded hint is measured in physics steps, so its length times the step gives the
    // seconds a perfect play takes.
    const auto seconds = [](const auto& level) { return level->hint.recordLength * PHYSICS_STEP_DELTA; };
    return OverBestRun(levels, seconds, std::less());
}

bool HaveWhatItTakes(const Levels& levels, const MissionPoolItem& mission) {
    switch (mission.missionId) {
        case EventMissionTypeId::EVENT_MISSION_BUBBLES:
            return OverBestRun(levels, Count<Bubble>, std::greater()) >= mission.goalValue;
        case EventMissionTypeId::EVENT_MISSION_PUMPS:
            return OverBestRun(levels, Count<Pump>, std::greater()) >= mission.goalValue;
        case EventMissionTypeId::EVENT_MISSION_CUT_ROPES:
            // Ropes have to be cut within one level, so they are not added up: a goal of 5 fails
            // if every level has 3 ropes.
            return std::ranges::any_of(levels, [&](auto& level) { return Count<Rope>(level) >= mission.goalValue; });
        case EventMissionTypeId::EVENT_MISSION_TIME:
            // Here the goal is an upper bound: the fastest possible run has to fit within it.
            return FastestRunSeconds(levels) <= static_cast<float>(mission.goalValue);
        default:
            // Other kinds of mission are accepted without a look at the levels.
            return true;
    }
}

}  // namespace

using DataTestOfEvents = EngineTest;

TEST_F(DataTestOfEvents, EachEventsLevelsSuitItsBoardAndItsMissions) {
    auto& loader = Services::AddPersistent<LevelLoader>();
    const auto events = Resources::Load<EventsConfig>("EventsConfig");
    const auto missions = Resources::Load<EventMissionConfig>("EventMissionsConfig");
    std::vector<std::string> lacking;
    for (const EventConfig& event : events->eventsData()) {
        Levels levels;
        for (const std::string& name : event.levelPack().levelTemplateNames) {
            levels.push_back(loader.LoadSync(name));
            // Stopping here leaves the empty template as the last entry, which is how the check
            // after the loop recognises an incomplete event.
            if (!levels.back()) {
                break;
            }
            EXPECT_EQ(Count<Star>(levels.back()), EventsConfig::kStarsInLevel) << name;
        }
        // A month whose levels are still being made is checked once they are in.
        if (!levels.back()) {
            lacking.push_back(event.packName);
            continue;
        }
        EXPECT_GT(FastestRunSeconds(levels), kFastestHonestRunSeconds)
            << "A perfect run of the four shortest levels of " << event.packName << " would be filtered as cheating";
        for (const MissionRankPoolData& pool : missions->rankPools) {
            // Only missions offered for this event are checked, so listing the event among a
            // mission's ignored names, as the message advises, settles a failure.
            for (const MissionPoolItem& mission : missions->OfferedIn(pool, event.eventName)) {
                EXPECT_TRUE(HaveWhatItTakes(levels, mission))
                    << "No run of " << event.packName << " allows " << EnumName(mission.missionId) << " with the goal "
                    << mission.goalValue << ": add " << event.eventName << " to its eventNameToIgnoreInPool";
            }
        }
    }
    // Skipping comes last so that every complete event has been checked by then. Failures recorded
    // before it still fail the test.
    if (!lacking.empty()) {
        GTEST_SKIP() << "The calendar lacks levels of " << fmt::format("{}", fmt::join(lacking, ", "));
    }
}

}  // namespace Tandwick
