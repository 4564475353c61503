#pragma once

#include <map>
#include <optional>

#include "Game/Events/Quests/Config/QuestConfig.h"
#include "Game/Events/Quests/QuestElementPositionSettings.h"
#include "Game/GameProgress/Events/QuestData.h"

namespace Tandwick {

class GameplayElement;
class IDisappearQuestElement;
class JumpingQuestElement;
class LevelInfo;
class LevelReports;
class PlayerProgress;
class QuestManager;
class QuestElement;
class Star;
struct OnEventLevelCompleted;
struct OnEventSequenceCompleted;
struct OnQuestElementCollected;
enum class LevelStartReason;

/// A star that a collectible may be moved to, where it stood when it was listed. In level space.
struct StarPlacementCache {
    int starId = 0;
    Vec3 starPosition{};
};

/// Puts the day's collectibles into an event level beside the stars that leave room for them, in the same places
/// when the level is played again; moves those that jump or vanish; counts what is picked up, and hands the count to
/// the quest when the level and the run are won. One lives in each event level while a quest is stored.
class QuestGameplayManager final : public Component {
public:
    /// The event's quests, which keep where the elements stood and what was collected, the progress that holds the
    /// stored quest, and the try's reports, which take a won run's count to the board; given by whoever adds the
    /// manager.
    void SetUp(QuestManager& quests, PlayerProgress& player, const LevelReports& reports);
    /// Places the collectibles of the stored quest, once the stars have their numbers.
    void Initialize();
    /// Places a quest's collectibles afresh, or else where `saved` has them, and returns where they went. It needs
    /// no stored quest, so that a level can be tried with each kind.
    std::map<int, QuestElementPositionSetting> Place(const QuestConfig& config,
                                                     const std::map<int, QuestElementPositionSetting>* saved = nullptr);
    /// Removes them all and places them afresh.
    void RecreateQuestElements();
    /// Takes back what a won try of this level had handed to the quest.
    void ProcessRestart(LevelStartReason reason);
    void PrintAllQuestElementsAttachedToStars() const;

    int collectedCount() const { return m_collectedCount; }
    /// By star id. Those picked up stay, destroyed, and their stars still count as taken.
    const std::map<int, Ref<QuestElement>>& questElements() const { return m_questElements; }
    const std::vector<StarPlacementCache>& starPlacementCaches() const { return m_starPlacementCaches; }

private:
    void OnCreate() override;
    void OnEnable() override;

    /// A gameplay element as a search for a free place sees it. What it asks of the element is taken once, when first
    /// needed: a search places nothing while it runs, so nothing moves under it.
    struct ElementSpot {
        const SceneObject* object;
        std::optional<bool> isRope;
        std::optional<Vec2> position;
    };
    using ElementSpots = std::vector<ElementSpot>;
    /// In the order of their pool.
    static ElementSpots GameplayElementSpots();

    bool IsValidStar(const Star& star, const QuestConfig& config, const std::vector<Ref<Star>>& candidates,
                     ElementSpots& spots) const;
    std::vector<Ref<Star>> ValidStars(std::vector<Ref<Star>> stars, const QuestConfig& config) const;
    Ref<Star> GetOneValidStar(const std::vector<Ref<Star>>& candidates, const QuestConfig& config) const;
    /// Whether an element other than the excepted stars and the ropes stands within the radius.
    bool HasGameplayElementInRadius(Vec2 centre, float radius, const std::vector<Ref<Star>>& exceptedStars,
                                    ElementSpots& spots) const;
    /// The first free direction; without one, the last tried, and false.
    bool TryFindOffsetDirection(Vec3 starPosition, const QuestConfig& config, Vec3& direction) const;
    QuestElementPositionSetting GetPositionSetting(Vec3 direction, const QuestConfig& config, Vec3 position) const;
    void CreateQuestElementInstance(const QuestConfig& config, int starId, Vec3 starPosition,
                                    const QuestElementPositionSetting& setting);
    void FillStarPlacementCache(const std::vector<Ref<Star>>& validStars, const QuestConfig& config);
    void AddStarToQueue(int starId, Vec3 position);

    void ProcessElementLiveTimeEnd(JumpingQuestElement& element);
    void TeleportElementToNewPlace(int oldStarId, const QuestConfig& config);
    void TeleportElementToNextStar(IDisappearQuestElement& element);
    void ProcessElementCollected(const OnQuestElementCollected& event);
    void ProcessLevelSequenceEnd(const OnEventLevelCompleted& event);
    void ProcessSequenceCompleted(const OnEventSequenceCompleted& event);
    std::string GetLevelId(const std::string& eventLevelId = {}) const;
    std::string LevelName() const;

    /// Down, left, up, right.
    std::vector<Vec3> m_positions{{0.0f, -1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};

    std::map<int, Ref<QuestElement>> m_questElements;
    std::vector<StarPlacementCache> m_starPlacementCaches;
    std::optional<QuestData> m_activeQuest;
    int m_collectedCount = 0;
    int m_currentQuestElementIndex = 0;
    bool m_isCollectedApplied = false;
    /// The level under which the count was handed over.
    std::string m_appliedLevelId;
    Ref<LevelInfo> m_levelInfo;
    QuestManager* m_quests = nullptr;
    PlayerProgress* m_player = nullptr;
    const LevelReports* m_reports = nullptr;

    COMPONENT(QuestGameplayManager, Component, ())
};

}  // namespace Tandwick
