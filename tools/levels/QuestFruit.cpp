#include "QuestFruit.h"

#include "Engine/Data/EnumNames.h"
#include "Engine/Data/Resources.h"
#include "Game/Events/EventsConfig.h"
#include "Game/Events/Quests/Config/QuestsConfig.h"
#include "Game/Levels/LevelPack.h"

namespace Tandwick {
namespace {

/// How many ways the dice fall for each quest. Each level has seeds of its own, so the year tries thousands.
constexpr int kSeedsForQuest = 1;
constexpr int kFramesPerSecond = 60;

/// What the game logs of where it put the fruit, which says nothing of the play.
constexpr std::string_view kPlacementTag = "[QuestElementsManager]";

void Require(const Play& play, bool isGood, const QuestConfig& quest, int seed, std::string_view how) {
    const auto problem = std::ranges::find_if(
        play.problems, [](const std::string& line) { return line.find(kPlacementTag) == std::string::npos; });
    if (!isGood || problem != play.problems.end()) {
        throw DataError(fmt::format("{} with the fruit of {} placed after seed {}: {}", how, EnumName(quest.questId),
                                    seed, isGood ? *problem : play.Summary()));
    }
}

}  // namespace

bool IsEventLevel(std::string_view levelName) {
    static const std::set<std::string, std::less<>> kLevels = [] {
        std::set<std::string, std::less<>> levels;
        for (const EventConfig& event : Resources::Load<EventsConfig>("EventsConfig")->eventsData()) {
            const std::vector<std::string>& names = event.levelPack().levelTemplateNames;
            levels.insert(names.begin(), names.end());
        }
        return levels;
    }();
    return kLevels.contains(levelName);
}

void CheckQuestFruit(Stage& stage, const Template<LevelInfo>& level) {
    const int firstSeed = std::accumulate(level.Name().begin(), level.Name().end(), 0,
                                          [](int sum, char letter) { return (sum * 31 + letter) % 1'000'000; });
    for (const QuestConfig& quest : Resources::Load<QuestsConfig>("QuestsConfig")->quests) {
        for (int seed = firstSeed; seed < firstSeed + kSeedsForQuest; ++seed) {
            const Play replay = stage.Replay(level, {&quest, seed});
            Require(replay, replay.IsPerfect(), quest, seed, "the hint");
            // Made live, the touches meet steam that wavers as the dice have it after the fruit was placed.
            const Play live = stage.PlayLive(level, kFramesPerSecond, {&quest, seed});
            Require(live, live.IsWon(), quest, seed, "live");
        }
    }
}

}  // namespace Tandwick
