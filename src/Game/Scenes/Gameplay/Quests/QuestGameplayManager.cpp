/*
 * Chooses stars for the quest's collectibles, creates the elements beside them, moves them on when
 * their time is up and passes the number picked up to the quest manager. SetUp must come before
 * Initialize, which reads the stored quest and hands its configuration to Place. Place fills two
 * shared stores: m_questElements, the elements by star id, and m_starPlacementCaches, the stars
 * that later moves can go to. Signals from vanishing and jumping elements lead to the teleport
 * methods, which replace the old element with a new one. Events from the level drive
 * m_collectedCount, which a restart sets back to zero.
 */
#include "Game/Scenes/Gameplay/Quests/QuestGameplayManager.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Data/EnumNames.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Play/LevelCompletion.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/CircularMover/CircularMovingObject.h"
#include "Game/Scenes/Gameplay/GameplayElements/GameplayElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingChildElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Scenes/Gameplay/Logic/MovingObject.h"
#include "Game/Scenes/Gameplay/Quests/IDisappearQuestElement.h"
#include "Game/Scenes/Gameplay/Quests/JumpingQuestElement.h"
#include "Game/Scenes/Gameplay/Quests/QuestProgressNotice.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestGameplayManager);

namespace {

constexpr std::string_view kTag = "[QuestElementsManager] ";

Vec3 StarPosition(const SceneObject& star) {
    return Vec3(LevelSpace::PositionOf(star), 0.0f);
}

// Compares the addresses of the scene objects, so two stars with equal ids or positions are still
// told apart. The references in the list must not be empty.
bool Contains(const std::vector<Ref<Star>>& stars, const SceneObject& object) {
    return std::ranges::any_of(stars, [&](const Ref<Star>& star) { return &star->Object() == &object; });
}

/// Whether something carries it about: a mover of its own or of an object that it rides on, or a record or an axis.
bool IsMoving(const SceneObject& star) {
    // The walk starts at the star itself and climbs to the root, so a mover on a distant ancestor
    // counts as well. Having such a component is enough, whether or not it is moving just now.
    for (const SceneObject* object = &star; object; object = object->Parent().Get()) {
        if (object->Get<CircularMovingObject>() || object->Get<MovingObject>() || object->Get<RotatingChildElement>()) {
            return true;
        }
    }
    return false;
}

std::vector<Ref<Star>> TrackedStars() {
    std::vector<Ref<Star>> stars;
    for (Star& star : ObjectTracker::Get<Star>()) {
        stars.emplace_back(star);
    }
    return stars;
}

Ref<Star> FindStar(int starId) {
    for (Star& star : ObjectTracker::Get<Star>()) {
        if (star.starId == starId) {
            return star;
        }
    }
    return nullptr;
}

}  // namespace

void QuestGameplayManager::OnCreate() {
    ObjectTracker::Track(*this);
}

void QuestGameplayManager::OnEnable() {
    EventBus::Listen(*this, &QuestGameplayManager::ProcessElementCollected);
    EventBus::Listen(*this, &QuestGameplayManager::ProcessLevelSequenceEnd);
    EventBus::Listen(*this, &QuestGameplayManager::ProcessSequenceCompleted);
}

// Placing.

void QuestGameplayManager::SetUp(QuestManager& quests, PlayerProgress& player, const LevelReports& reports) {
    // Only the addresses are kept, so all three objects must outlive their use here.
    m_quests = &quests;
    m_player = &player;
    m_reports = &reports;
}

void QuestGameplayManager::Initialize() {
    m_activeQuest = m_player->GetProgress().eventData.quest;
    if (!m_activeQuest) {
        m_starPlacementCaches.clear();
        m_currentQuestElementIndex = 0;
        Log::Error("{}Cannot find active quest", kTag);
        return;
    }
    const QuestConfig* config = m_quests->GetConfig(m_activeQuest->Id);
    if (!config) {
        m_starPlacementCaches.clear();
        m_currentQuestElementIndex = 0;
        Log::Error("{}No configuration for the quest of {}", kTag, EnumName(m_activeQuest->Id));
        return;
    }
    const auto& saved = m_quests->elementsPlace;
    const bool isPlayedAgain = saved && saved->levelName == LevelName();
    const auto placed = Place(*config, isPlayedAgain ? &saved->settings : nullptr);
    // A layout that was read back is not saved again; only a fresh one is, and only for a quest
    // whose configuration asks for it.
    if (!isPlayedAgain && config->ShouldSavePosition()) {
        for (const auto& [starId, setting] : placed) {
            m_quests->SaveElementPosition(LevelName(), starId, setting);
        }
    }
}

// Places either the saved layout or a fresh one, and returns the settings by star id. The shuffle
// makes the choice of stars random, as the loop below takes them in order. m_levelInfo has to be
// set before the first element is made, because the bounds check and the parent container come
// from it.
std::map<int, QuestElementPositionSetting> QuestGameplayManager::Place(
    const QuestConfig& config, const std::map<int, QuestElementPositionSetting>* saved) {
    m_starPlacementCaches.clear();
    m_currentQuestElementIndex = 0;
    const std::vector<Ref<Star>> stars = ValidStars(ShuffledCopy(TrackedStars()), config);
    m_levelInfo = ObjectTracker::GetAny<LevelInfo>();
    FillStarPlacementCache(stars, config);

    if (saved) {
        // A saved star that is no longer valid gets no element, but its entry stays in the
        // returned map. The others get their old setting back with no new search for a direction.
        for (const auto& [starId, setting] : *saved) {
            const auto star =
                std::ranges::find_if(stars, [&](const Ref<Star>& each) { return each->starId == starId; });
            if (star != stars.end()) {
                CreateQuestElementInstance(config, starId, StarPosition((*star)->Object()), setting);
            }
        }
        return *saved;
    }

    std::map<int, QuestElementPositionSetting> placed;
    for (const Ref<Star>& star : stars) {
        // Counts what this call has placed, not the stars it has tried. With three elements wanted
        // and five valid stars, a star without a free direction is passed over and the fourth star
        // is tried in its stead. A limit of zero places nothing.
        if (std::ssize(placed) >= config.elementsPerLevel) {
            break;
        }
        if (m_questElements.contains(star->starId)) {
            continue;
        }
        const Vec3 position = StarPosition(star->Object());
        Vec3 direction;
        if (!TryFindOffsetDirection(position, config, direction)) {
            continue;
        }
        const QuestElementPositionSetting setting =
            GetPositionSetting(direction, config, position + direction * config.placing.distanceFromStar);
        placed.emplace(star->starId, setting);
        CreateQuestElementInstance(config, star->starId, position, setting);
    }
    return placed;
}

void QuestGameplayManager::RecreateQuestElements() {
    for (const auto& [starId, element] : m_questElements) {
        if (element) {
            element->Object().Destroy();
        }
    }
    // The map must be empty before placing starts again: Place skips a star that has an entry, and
    // the search for a direction keeps away from the elements listed here.
    m_questElements.clear();
    Initialize();
}

bool QuestGameplayManager::IsValidStar(const Star& star, const QuestConfig& config,
                                       const std::vector<Ref<Star>>& candidates, ElementSpots& spots) const {
    const SceneObject& object = star.Object();
    // One taken in an earlier try is not there to lead the candy by.
    if (star.disabled()) {
        return false;
    }
    if (!config.placing.movingStarsAllowed && IsMoving(object)) {
        return false;
    }
    // The search through the elements comes last, as it is the costly test, and is skipped where
    // bubbles are allowed. The candidates are exempt from it, so neighbouring stars do not rule
    // each other out.
    return config.placing.starsInBubblesAllowed ||
           !HasGameplayElementInRadius(LevelSpace::PositionOf(object), star.collectRadius(), candidates, spots);
}

std::vector<Ref<Star>> QuestGameplayManager::ValidStars(std::vector<Ref<Star>> stars, const QuestConfig& config) const {
    // The copy is needed because erase_if shifts the vector while the predicate runs, and the
    // predicate needs the full list of exempt stars. The spots are shared by all the tests, so
    // what was looked up for one star serves the next.
    const std::vector<Ref<Star>> candidates = stars;
    ElementSpots spots = GameplayElementSpots();
    std::erase_if(stars, [&](const Ref<Star>& star) { return !IsValidStar(*star, config, candidates, spots); });
    return stars;
}

// The first fit wins, so the order of the candidates decides; a caller that wants a random star
// has to shuffle them beforehand. Gives an empty reference if none fits.
Ref<Star> QuestGameplayManager::GetOneValidStar(const std::vector<Ref<Star>>& candidates,
                                                const QuestConfig& config) const {
    ElementSpots spots = GameplayElementSpots();
    for (const Ref<Star>& star : candidates) {
        if (IsValidStar(*star, config, candidates, spots)) {
            return star;
        }
    }
    return nullptr;
}

// Lists the tracked elements with the rope flag and the position left empty, to be filled when
// first needed. The entries hold plain pointers and remembered positions, so a list is good for
// one search and must not be kept while elements move or are destroyed.
QuestGameplayManager::ElementSpots QuestGameplayManager::GameplayElementSpots() {
    ElementSpots spots;
    for (const GameplayElement& element : ObjectTracker::Get<GameplayElement>()) {
        spots.push_back({.object = &element.Object(), .isRope = {}, .position = {}});
    }
    return spots;
}

bool QuestGameplayManager::HasGameplayElementInRadius(Vec2 centre, float radius,
                                                      const std::vector<Ref<Star>>& exceptedStars,
                                                      ElementSpots& spots) const {
    for (ElementSpot& spot : spots) {
        const SceneObject& object = *spot.object;
        if (Contains(exceptedStars, object)) {
            continue;
        }
        // Both lookups are done once for an object and remembered in its spot. Testing ten stars
        // against the same list therefore asks an element for its position at most once. Ropes are
        // skipped before the position is needed.
        if (!spot.isRope) {
            spot.isRope = static_cast<bool>(object.Get<Rope>());
        }
        if (*spot.isRope) {
            Log::Info("{}Rope is ignored in quest elements validation, skipping it.", kTag);
            continue;
        }
        if (!spot.position) {
            spot.position = LevelSpace::PositionOf(object);
        }
        if (Distance(*spot.position, centre) <= radius) {
            Log::Info("{}Found object in radius: {}", kTag, object.Name());
            return true;
        }
    }
    return false;
}

// Tries the offsets in random order and stops at the first whose point is inside the level and
// clear of the candy, the other quest elements and the gameplay elements. The direction is written
// for each candidate before it is tested, so after a failure it holds the last one tried; callers
// that need a free place must look at the result.
bool QuestGameplayManager::TryFindOffsetDirection(Vec3 starPosition, const QuestConfig& config, Vec3& direction) const {
    const float r = config.placing.validationRadius;
    // A candy at rest must not pick up what the player never went for: the kind's whole path keeps out of its reach.
    const Ref<QuestElement> kind = config.elementTemplate ? config.elementTemplate->Get<QuestElement>() : nullptr;
    // The element is read from the template and was never initialized, which is why the
    // configuration is passed in. If a kind can be collected from 0.6 away in all and strays by
    // 1.0, the candy has to be more than 1.6 from the point. Without a kind the clearance is 0 and
    // the validation radius alone applies below.
    const float candyClearance =
        kind ? config.placing.collectionRadius + QuestElement::kCollectorRadius + kind->StrayFromPlace(config) : 0.0f;
    const std::vector<Ref<Star>> exceptedStars =
        config.placing.intersectStarsAllowed ? TrackedStars() : std::vector<Ref<Star>>();
    ElementSpots spots = GameplayElementSpots();
    // All the draws at once, though the first fit ends the search: the level's own draws come after them.
    for (const Vec3& candidate : ShuffledCopy(m_positions)) {
        direction = candidate;
        const Vec2 point(starPosition + candidate * config.placing.distanceFromStar);
        if (m_levelInfo) {
            // The level is centred on the origin, and the whole radius has to fit inside. With a
            // width of 10 and a radius of 0.5, x = 4.5 just fits, while 4.6 reaches 5.1 and is
            // turned down.
            const Vec2 half = m_levelInfo->size * 0.5f;
            if (point.x - r < -half.x || half.x < point.x + r || point.y - r < -half.y || half.y < point.y + r) {
                continue;
            }
        }
        const Ref<Candy> candy = ObjectTracker::GetAny<Candy>();
        if (candy && Distance(candy->materialPoint().position, point) <= std::max(r, candyClearance)) {
            continue;
        }
        const auto isNear = [&](const auto& entry) {
            const Ref<QuestElement>& element = entry.second;
            // An emptied reference blocks nothing, and a distance of exactly r still counts as
            // near.
            if (!element || Distance(LevelSpace::PositionOf(element->Object()), point) > r) {
                return false;
            }
            Log::Info("{}Found quest element in radius: {}", kTag, element->Object().Name());
            return true;
        };
        if (std::ranges::any_of(m_questElements, isNear)) {
            continue;
        }
        if (HasGameplayElementInRadius(point, r, exceptedStars, spots)) {
            continue;
        }
        return true;
    }
    return false;
}

// Only the rotating placing gets a random start, an angle in radians within one full turn; the
// others start at 0. The direction of rotation is drawn for each type of placing. The visual
// starts as shown, and the teleports change that afterwards.
QuestElementPositionSetting QuestGameplayManager::GetPositionSetting(Vec3 direction, const QuestConfig& config,
                                                                     Vec3 position) const {
    const bool circles = config.placing.type == QuestElementPlacingType::Rotation;
    const float initialAngle = circles ? Random::Range(0.0f, 2.0f * kPi) : 0.0f;
    const int rotationDirection = Random::Value() > 0.5f ? 1 : -1;
    return {.offsetDirection = direction,
            .rotationDirection = rotationDirection,
            .initialAngle = initialAngle,
            .distanceFromStar = config.placing.distanceFromStar,
            .hideVisual = false,
            .initialPosition = position};
}

void QuestGameplayManager::CreateQuestElementInstance(const QuestConfig& config, int starId, Vec3 starPosition,
                                                      const QuestElementPositionSetting& setting) {
    const Ref<SceneObject> container = m_levelInfo ? m_levelInfo->objectsContainer : Ref<SceneObject>();
    SceneObject& object = config.elementTemplate.Instantiate(container);
    object.SetName(fmt::format("{}_({})", config.elementTemplate.Name(), starId));
    // The template must carry a QuestElement or a kind derived from it. Initialize comes before
    // the signals are connected and the activation is animated, so that both work on an element
    // that knows its star and configuration.
    QuestElement& element = *object.Get<QuestElement>();
    element.Initialize(starId, starPosition, setting, config);
    if (config.placing.type == QuestElementPlacingType::Vanish) {
        // The casts tie the signal to the kind: an element whose type does not match the placing
        // is still created, but nothing moves it on from here.
        if (auto* disappearing = dynamic_cast<IDisappearQuestElement*>(&element)) {
            disappearing->OnDisappear.Connect(*this, &QuestGameplayManager::TeleportElementToNextStar);
        }
    }
    if (config.placing.type == QuestElementPlacingType::Jump) {
        if (auto* jumping = dynamic_cast<JumpingQuestElement*>(&element)) {
            jumping->OnLifetimeEnd.Connect(*this, &QuestGameplayManager::ProcessElementLiveTimeEnd);
            jumping->AnimateActivation();
        }
    }
    // One entry for each star id. The teleports erase the old entry before they come here with the
    // new star.
    m_questElements[starId] = element;
}

// For Watermelon the list is capped by the pool size; for other quests it takes in all the valid
// stars. With a pool of 3 and five valid stars, three are listed; with two valid stars, the search
// comes back empty on the third round and ends the loop. A negative pool size is treated as 0.
void QuestGameplayManager::FillStarPlacementCache(const std::vector<Ref<Star>>& validStars, const QuestConfig& config) {
    if (config.questId != QuestElementTypeId::Watermelon) {
        for (const Ref<Star>& star : validStars) {
            AddStarToQueue(star->starId, StarPosition(star->Object()));
        }
        return;
    }
    std::vector<Ref<Star>> unlisted = validStars;
    while (static_cast<int>(m_starPlacementCaches.size()) < std::max(config.vanish.starsToAppearPoolSize, 0)) {
        const Ref<Star> star = GetOneValidStar(unlisted, config);
        if (!star) {
            return;
        }
        AddStarToQueue(star->starId, StarPosition(star->Object()));
        // Removing the star after each round is what lets the loop end, even when the queue turned
        // the star down because its id was already listed.
        std::erase(unlisted, star);
    }
}

void QuestGameplayManager::AddStarToQueue(int starId, Vec3 position) {
    if (std::ranges::any_of(m_starPlacementCaches, [&](const auto& cache) { return cache.starId == starId; })) {
        return;
    }
    m_starPlacementCaches.push_back({starId, position});
    Log::Info("{}Added star to queue: {}", kTag, starId);
}

// Moving.

void QuestGameplayManager::ProcessElementLiveTimeEnd(JumpingQuestElement& element) {
    Log::Info("Quest element lifetime ended");
    // The id and the configuration are copied because the element that holds them is destroyed
    // before they are used. Its entry is erased first, so that the search for a new place does not
    // take the old element for an obstacle.
    const int oldStarId = element.starId();
    const QuestConfig config = element.config();
    element.Object().SetActive(false);
    m_questElements.erase(oldStarId);
    element.Object().Destroy();
    TeleportElementToNewPlace(oldStarId, config);
}

void QuestGameplayManager::TeleportElementToNewPlace(int oldStarId, const QuestConfig& config) {
    std::vector<Ref<Star>> candidates = TrackedStars();
    // Leaves out the star just left and those that already have an element, so that a move leads
    // to another, unoccupied star.
    std::erase_if(candidates, [&](const Ref<Star>& star) {
        return star->starId == oldStarId || m_questElements.contains(star->starId);
    });
    const Ref<Star> target = GetOneValidStar(ValidStars(ShuffledCopy(candidates), config), config);
    std::vector<StarPlacementCache> listed;
    std::ranges::copy_if(m_starPlacementCaches, std::back_inserter(listed),
                         [&](const StarPlacementCache& cache) { return cache.starId != oldStarId; });
    // By now the old element is gone, so returning here or below leaves the level without a
    // replacement for it.
    if (!target && listed.empty()) {
        Log::Warning("{}No valid star or cache found for {}, skipping teleport", kTag, oldStarId);
        return;
    }
    const int index = Random::Range(0, static_cast<int>(listed.size()));
    // The index is read only when there is no target, and then the check above has made sure that
    // the list has an entry. A star that was found gives its present position, a listed one the
    // position stored when it was queued.
    const int starId = target ? target->starId : listed[index].starId;
    const Vec3 position = target ? StarPosition(target->Object()) : listed[index].starPosition;
    Vec3 direction;
    if (!TryFindOffsetDirection(position, config, direction)) {
        Log::Warning("{}No valid place around starId {}, skipping teleport", kTag, starId);
        return;
    }
    QuestElementPositionSetting setting =
        GetPositionSetting(direction, config, position + direction * config.placing.distanceFromStar);
    setting.hideVisual = true;
    CreateQuestElementInstance(config, starId, position, setting);
}

void QuestGameplayManager::TeleportElementToNextStar(IDisappearQuestElement& element) {
    // What is needed later is copied out before the root is destroyed. Erasing the entry also
    // frees the old star's surroundings for the search below.
    const int oldStarId = element.elementStarId();
    const Vec3 oldPosition = element.starCachedPosition();
    const QuestConfig config = element.elementConfig();
    element.elementRoot().SetActive(false);
    element.elementRoot().Destroy();
    m_questElements.erase(oldStarId);

    if (m_starPlacementCaches.empty()) {
        Log::Warning("{}Star queue is empty, recreating from cached data", kTag);
        m_starPlacementCaches.push_back({oldStarId, oldPosition});
    }
    const int count = static_cast<int>(m_starPlacementCaches.size());
    // Goes round the queue: with three stars, index 0 leads to 1, then 2, then back to 0. With a
    // single entry it stays at 0, so the element returns to the same star.
    m_currentQuestElementIndex = m_currentQuestElementIndex < count - 1 ? m_currentQuestElementIndex + 1 : 0;
    const StarPlacementCache next = m_starPlacementCaches[m_currentQuestElementIndex];
    Log::Info("{}Next star: {}", kTag, next.starId);

    QuestElementPositionSetting setting;
    if (const Ref<Star> star = FindStar(next.starId)) {
        const Vec3 position = StarPosition(star->Object());
        Vec3 direction;
        // The result is not looked at here: when no direction is free, the last one tried is used
        // and the element still appears.
        TryFindOffsetDirection(position, config, direction);
        setting = GetPositionSetting(direction, config, position + direction * config.placing.distanceFromStar);
    } else {
        setting = GetPositionSetting({0.0f, 1.0f, 0.0f}, config, next.starPosition);
    }
    setting.hideVisual = true;
    CreateQuestElementInstance(config, next.starId, next.starPosition, setting);
}

// Counting.

void QuestGameplayManager::ProcessElementCollected(const OnQuestElementCollected& event) {
    // Counted before the quest is checked, so the number grows even when there is no stored quest
    // to show progress for.
    ++m_collectedCount;
    // What was placed without a stored quest, to try a level with it, is counted for no one.
    if (!m_activeQuest) {
        return;
    }
    const int total = m_quests->GetItemsCollectedAtSequence(GetLevelId(), m_collectedCount);
    // The element's own configuration names the quest to show; the stored quest is used when the
    // event carries no element.
    ShowQuestProgress(event.questElement ? event.questElement->config().questId : m_activeQuest->Id, total);
}

void QuestGameplayManager::ProcessLevelSequenceEnd(const OnEventLevelCompleted& event) {
    // The id is kept so that a restart can undo the items under the same level they were collected
    // for.
    m_appliedLevelId = GetLevelId(event.levelId);
    m_quests->CollectItems(m_appliedLevelId, m_collectedCount);
    m_isCollectedApplied = true;
}

void QuestGameplayManager::ProcessSequenceCompleted(const OnEventSequenceCompleted& event) {
    m_appliedLevelId = GetLevelId(event.levelId);
    m_quests->CollectItems(m_appliedLevelId, m_collectedCount);
    // The items of the last level must be handed over before the whole is applied. A report goes
    // out only if applying them gave something to report.
    if (const auto items = m_quests->TryApplyCollectedItems(m_player->GetProgress().eventData)) {
        m_reports->CommitAndReportQuestItems(*m_player, *items);
    }
    m_isCollectedApplied = true;
}

void QuestGameplayManager::ProcessRestart(LevelStartReason) {
    // Only what one of the two handlers above has handed over is undone. Pickups from a try that
    // was broken off exist in the counter alone, and resetting it is enough.
    if (m_isCollectedApplied) {
        m_quests->TryUndoCollectedItems(GetLevelId(m_appliedLevelId));
    }
    m_collectedCount = 0;
}

// An id given by the event wins; otherwise the current scene's event level is used, and without a
// scene controller the result is empty.
std::string QuestGameplayManager::GetLevelId(const std::string& eventLevelId) const {
    if (!eventLevelId.empty()) {
        return eventLevelId;
    }
    const Ref<GameSceneController> game = ObjectTracker::GetAny<GameSceneController>();
    return game ? game->settings().eventLevelName() : std::string();
}

std::string QuestGameplayManager::LevelName() const {
    return m_levelInfo ? m_levelInfo->Object().Name() : std::string();
}

void QuestGameplayManager::PrintAllQuestElementsAttachedToStars() const {
    for (const QuestElement& element : ObjectTracker::Get<QuestElement>()) {
        // Measures from the element and not from its body. An element with a separate body stands
        // on its star as QuestElement places it, so it shows a distance of 0 however far the body
        // is offset.
        const float distance = Distance(LevelSpace::PositionOf(element.Object()), Vec2(element.starCachedPosition()));
        Log::Info("Quest element attached to star {}: At distance {}", element.starId(), distance);
    }
}

}  // namespace Tandwick
