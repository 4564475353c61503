#include "QuestFruit.h"

#include "Engine/Data/EnumNames.h"
#include "Engine/Data/Resources.h"
#include "Game/Events/EventsConfig.h"
#include "Game/Events/Quests/Config/QuestsConfig.h"
#include "Game/Levels/LevelPack.h"
#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"
#include "Game/Scenes/Gameplay/Visuals/GameIntroArranger.h"

namespace Tandwick {
namespace {

/// How many ways the dice fall for each quest. Each level has seeds of its own, so the year tries many thousands.
constexpr int kSeedsForQuest = 4;
/// Of those, how many are played live too, which takes longer.
constexpr int kLiveSeedsForQuest = 1;
constexpr int kFramesPerSecond = 60;

/// What the game logs of where it put the fruit, which says nothing of the play.
constexpr std::string_view kPlacementTag = "[QuestElementsManager]";

/// The steps for which an event level's clock stands still at its start, while Glumph greets.
int GreetingSteps() {
    static const int steps = [] {
        SceneObject& scene = Resources::Load<ObjectTree>("/scenes/GameSceneNotepadEmpty")->Root();
        return static_cast<int>(std::lround(PartOf<GameIntroArranger>(scene).greetingSeconds() / PHYSICS_STEP_DELTA));
    }();
    return steps;
}

void Require(const Play& play, bool isGood, const QuestConfig& quest, int seed, std::string_view how) {
    const auto problem = std::ranges::find_if(
        play.problems, [](const std::string& line) { return line.find(kPlacementTag) == std::string::npos; });
    if (!isGood || problem != play.problems.end()) {
        throw DataError(fmt::format("{} with the fruit of {} placed after seed {}: {}", how, EnumName(quest.questId),
                                    seed, isGood ? *problem : play.Summary()));
    }
}

/// A pickup must leave the play as it was: the candy keeps its way to the bit, and takes each star at its step.
void RequireSamePlay(const Play& play, const Play& plain, const QuestConfig& quest, int seed) {
    const auto [strayed, _] = std::ranges::mismatch(play.path, plain.path);
    if (strayed != play.path.end() || play.path.size() != plain.path.size() || play.starSteps != plain.starSteps) {
        throw DataError(fmt::format("the hint strays at step {} with the fruit of {} placed after seed {}",
                                    strayed - play.path.begin(), EnumName(quest.questId), seed));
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

void CheckQuestFruit(Stage& stage, const Template<LevelInfo>& level, const Play& plain) {
    const std::string& name = level->metadata.originalTemplateName;
    const int firstSeed = std::accumulate(name.begin(), name.end(), 0,
                                          [](int sum, char letter) { return (sum * 31 + letter) % 1'000'000; });
    for (const QuestConfig& quest : Resources::Load<QuestsConfig>("QuestsConfig")->quests) {
        for (int seed = firstSeed; seed < firstSeed + kSeedsForQuest; ++seed) {
            const Fruit fruit{.quest = &quest, .seed = seed, .heldClockSteps = GreetingSteps()};
            const Play replay = stage.Replay(level, fruit);
            Require(replay, replay.IsPerfect(), quest, seed, "the hint");
            RequireSamePlay(replay, plain, quest, seed);
            if (seed >= firstSeed + kLiveSeedsForQuest) {
                continue;
            }
            // Made live, the touches meet steam that wavers as the dice have it after the fruit was placed.
            const Play live = stage.PlayLive(level, kFramesPerSecond, fruit);
            Require(live, live.IsWon(), quest, seed, "live");
        }
    }
}

}  // namespace Tandwick
