/*
 * Looks up missions and badges, narrows a rank's pool to what one event may offer, and checks the
 * whole config against the events. Validate tests the config's own fields first, then the event
 * names, then each pool through ValidatePool. EventMissionManager builds on these guarantees when
 * it picks badges and draws missions.
 */
#include "Game/Events/Missions/EventMissionConfig.h"

#include "Game/Events/ConfigRules.h"
#include "Game/Events/EventsConfig.h"

namespace Tandwick {

using namespace ConfigRules;

namespace {

/// Whether a run can meet the goal, as far as that can be told without its levels.
bool CanBeMet(const MissionPoolItem& item) {
    using enum EventMissionTypeId;
    // The most stars that a run can yield: 5 levels of 3 stars, for instance, would make 15, and a
    // goal of 16 would be refused.
    constexpr int kStarsInRun = EventsConfig::kLevelsInRun * EventsConfig::kStarsInLevel;
    switch (item.missionId) {
        case EVENT_MISSION_ALL_STARS:
            return item.goalValue == kStarsInRun;
        case EVENT_MISSION_STARS:
        case EVENT_MISSION_AVOID_STARS:
        case EVENT_MISSION_STARS_PRECISE:
            return item.goalValue > 0 && item.goalValue <= kStarsInRun;
        case EVENT_MISSION_NO_RESTART_BUTTON:
        case EVENT_MISSION_NO_CANDY_LOST:
            return item.goalValue == 0 || item.goalValue == 1;
        default:
            // The other goals have no upper bound here, as it would depend on the levels.
            return item.goalValue > 0;
    }
}

void ValidatePool(const EventMissionConfig& config, const MissionRankPoolData& pool, const EventsConfig& events) {
    const auto rank = EnumName(pool.rank);
    for (const MissionPoolItem& item : pool.missions) {
        const auto type = EnumName(item.missionId);
        // OfferedIn silently leaves out a mission without a type, so it has to be reported here.
        // Disabled missions are checked too.
        Require(config.GetMission(item.missionId), "the {} pool has a {}, which missions does not list", rank, type);
        Require(CanBeMet(item), "no run can complete the {} pool's {} with the goal {}", rank, type, item.goalValue);
    }
    // A pool can be full and still offer nothing for one event, if each of its missions is
    // disabled or ignores that event. No mission could then start at that rank.
    for (const EventConfig& event : events.eventsData()) {
        Require(!config.OfferedIn(pool, event.eventName).empty(), "the {} pool is empty for the event {}", rank,
                event.eventName);
    }
}

}  // namespace

REGISTER_ASSET(EventMissionConfig);

const EventMissionType* EventMissionConfig::GetMission(EventMissionTypeId type) const {
    return FindBy(missions, &EventMissionType::missionId, type);
}

const MissionBadgeConfig* EventMissionConfig::GetBadgeConfig(EventRankTypeId rank) const {
    return FindBy(badgeConfigs, &MissionBadgeConfig::Rank, rank);
}

// Filters a copy, so the config's pool stays whole for other events. The null test must come
// before the list of ignored events is read. The pool's order is kept; shuffling is left to
// GeneratePool.
std::vector<MissionPoolItem> EventMissionConfig::OfferedIn(const MissionRankPoolData& pool,
                                                           const std::string& eventName) const {
    std::vector<MissionPoolItem> offered = pool.missions;
    std::erase_if(offered, [&](const MissionPoolItem& item) {
        const EventMissionType* type = GetMission(item.missionId);
        return item.disabled || !type || std::ranges::count(type->eventNameToIgnoreInPool, eventName) > 0;
    });
    return offered;
}

void EventMissionConfig::Validate() const {
    // Merging two copies of a player sets their version to 0, to have their pools built again.
    Require(version > 0, "version must be at least 1");
    Require(nextMissionAvailableAfterMinutes >= 0 && ropeCutMissionWindowSeconds > 0.0f,
            "the cooldown may not be negative, and the window for cuts must be positive");
    Require(HasEachRankInOrder(badgeConfigs, &MissionBadgeConfig::Rank),
            "badgeConfigs must run from Bronze to Diamond");
    // The check of the ranks above ensures that front() has an element. A first threshold of 1
    // means that any positive count earns some badge.
    Require(badgeConfigs.front().MissionToComplete == 1, "the first badge must take 1 mission");
    // Looks for a neighbour that does not rise: 1, 3, 3 is refused and 1, 3, 5 passes. The manager
    // needs this, as it takes the last threshold reached for the best badge.
    Require(std::ranges::adjacent_find(badgeConfigs, std::greater_equal(), &MissionBadgeConfig::MissionToComplete) ==
                badgeConfigs.end(),
            "each badge must take more missions than the one before");
    Require(HasEachRankInOrder(rankPools, &MissionRankPoolData::rank), "rankPools must run from Bronze to Diamond");

    const auto events = Resources::Load<EventsConfig>("EventsConfig");
    for (const EventMissionType& type : missions) {
        for (const std::string& name : type.eventNameToIgnoreInPool) {
            // A misspelt name would match no event, and the mission would go on being offered
            // where it should be left out.
            Require(FindBy(events->eventsData(), &EventConfig::eventName, name), "no event is named \"{}\"", name);
        }
    }
    for (const MissionRankPoolData& pool : rankPools) {
        ValidatePool(*this, pool, *events);
    }
}

}  // namespace Tandwick
