/*
 * Answers lookups on the event rotation, its ranks and its ribbons, and checks the loaded data
 * against what the rest of the code assumes. Lookups by id or place search the lists and give null
 * or an empty icon on a miss, while a missing level pack throws. Validate stops at the first
 * broken rule with a DataError. The schedule's arithmetic and the rank lookups lean on the rules
 * it enforces.
 */
#include "Game/Events/EventsConfig.h"

#include <set>

#include "Game/Events/ConfigRules.h"
#include "Game/Levels/LevelPackRegistry.h"

namespace Tandwick {

using namespace ConfigRules;

namespace {

constexpr int kEventCount = 12;
constexpr int kDaysPerEvent = 3;

std::optional<DateTime> ParseDottedDate(const std::string& text) {
    // The length is tested first, so the indexing and the substr calls stay within the text. The
    // parts are then reordered from dd.MM.yyyy to yyyy-MM-dd for TryParse.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return std::nullopt;
    }
    return DateTime::TryParse(fmt::format("{}-{}-{}", text.substr(6), text.substr(3, 2), text.substr(0, 2)));
}

}  // namespace

REGISTER_ASSET(EventsConfig);

const LevelPack& EventConfig::levelPack() const {
    const auto registry = Resources::Load<LevelPackRegistry>("LevelPackRegistry");
    const LevelPack* pack = FindBy(registry->levelPacks, &LevelPack::packName, packName);
    Require(pack, "event {} names the pack \"{}\", which the calendar does not have", eventId, packName);
    return *pack;
}

DateTime EventsConfig::StartDate() const {
    // Parses the text on each call, and value() throws if it is malformed; Validate checks for
    // that.
    return ParseDottedDate(m_eventStartDate).value();
}

const EventConfig* EventsConfig::GetConfig(int eventId) const {
    return FindBy(m_events, &EventConfig::eventId, eventId);
}

Asset<Sprite> EventsConfig::GetEventIcon(int eventId) const {
    const EventConfig* event = GetConfig(eventId);
    return event ? event->eventIcon : Asset<Sprite>();
}

EventRankTypeId EventsConfig::GetRankTypeId(float percent) const {
    // Thresholds are inclusive and tested from the best rank down, so the first match is the
    // highest rank. With Diamond at 5 and Gold at 20, a share of 20 is still Gold. Bronze takes
    // whatever is left, without reading its own threshold.
    const auto isWithin = [percent](int threshold) { return percent <= static_cast<float>(threshold); };
    if (isWithin(m_rankThresholds.DiamondPercentThreshold)) {
        return EventRankTypeId::Diamond;
    }
    if (isWithin(m_rankThresholds.GoldPercentThreshold)) {
        return EventRankTypeId::Gold;
    }
    return isWithin(m_rankThresholds.SilverPercentThreshold) ? EventRankTypeId::Silver : EventRankTypeId::Bronze;
}

const RankVisual& EventsConfig::GetRankVisual(EventRankTypeId typeId) const {
    const auto index = static_cast<std::size_t>(typeId);
    // Values beyond the four ranks fall back to the first entry, Bronze; a negative one does too,
    // since the cast makes it huge.
    return m_rankVisuals.at(index < kRanks.size() ? index : 0);
}

const RankRibbonData* EventsConfig::GetRankRibbonData(int place) const {
    // Where ranges overlap, the earlier entry in the list wins.
    const auto found = std::ranges::find_if(m_rankRibbonData, [place](auto& each) { return each.IsInPlace(place); });
    return found == m_rankRibbonData.end() ? nullptr : &*found;
}

void EventsConfig::Validate() const {
    Require(ParseDottedDate(m_eventStartDate).has_value(), "eventStartDate must be a date written dd.MM.yyyy");
    Require(m_eventDaysDuration == kDaysPerEvent, "an event must last {} days", kDaysPerEvent);
    Require(m_numberOfLevelsInSequence == kLevelsInRun && m_pointsForStar == kPointsForStar,
            "the event boards expect runs of {} levels at {} points a star", kLevelsInRun, kPointsForStar);
    Require(m_resetTimeOnLevelRestart, "resetTimeOnLevelRestart must be on: the level's timer starts again");
    Require(!leaderboardName().empty() && !leaderboardStats().empty() && !friendLeaderboardName().empty() &&
                !friendLeaderboardStats().empty(),
            "both event boards need a name and a stat");
    ValidateEvents();
    ValidateRanks();
}

void EventsConfig::ValidateEvents() const {
    // Twelve entries, together with a hit for every id from 1 to 12 below, leave no room for a
    // repeated or stray id. The schedule needs this, as it computes ids instead of searching for
    // them.
    Require(eventsInCycle() == kEventCount, "there must be {} events", kEventCount);
    std::set<std::string> names;
    std::set<std::string> icons;
    std::set<std::string> packs;
    for (int id = 1; id <= kEventCount; ++id) {
        const EventConfig* event = GetConfig(id);
        Require(event, "no event has the id {}", id);
        // insert reports false in its second member for a value already in the set, which is how
        // duplicates are caught.
        Require(!event->eventName.empty() && names.insert(event->eventName).second, "event {} needs a name of its own",
                id);
        Require(event->eventIcon && icons.insert(event->eventIcon.Name()).second, "event {} needs an icon of its own",
                id);
        Require(packs.insert(event->packName).second, "event {} needs a pack of its own", id);
        Require(event->levelPack().levelCount() >= kLevelsInRun, "event {} has too few levels for a run", id);
    }
}

void EventsConfig::ValidateRanks() const {
    // The names bind in the order in which the struct declares its fields, so reordering those
    // would swap the ranks here without an error.
    const auto& [bronze, silver, gold, diamond] = m_rankThresholds;
    // The strict steps give each rank a range of its own; equal thresholds would leave one that
    // GetRankTypeId could never return.
    Require(0 <= diamond && diamond < gold && gold < silver && silver < bronze && bronze <= 100,
            "rankThresholds must rise from Diamond to Bronze, between 0 and 100");
    Require(m_rankVisuals.size() == kRanks.size(), "rankVisuals must hold one entry for each of the four ranks");
    for (int place = 1; place <= kRibbonPlaces; ++place) {
        Require(GetRankRibbonData(place), "no ribbon covers place {}", place);
    }
}

}  // namespace Tandwick
