/*
 * Merges two copies of a player's live event data and records badges. `Merge` first settles the
 * badges, the mission, the leaderboard tab and the previous event, then leaves the current event
 * and its quest to `MergeCurrentEvent`. A quest is kept after a choice of current event only if it
 * belongs to the event chosen. When the two current events differ, the losing one becomes a
 * candidate for `previous`.
 */
#include "Game/GameProgress/Events/LiveEventData.h"

#include <tuple>

namespace Tandwick {
namespace {

void MergeBadges(std::optional<LiveEventData::Badges>& badges, const std::optional<LiveEventData::Badges>& other) {
    LiveEventData::Badges merged = other.value_or(LiveEventData::Badges());
    if (badges) {
        // `std::map::merge` moves over only the ids that `merged` lacks, so `other` wins a shared
        // one: {1, 2} with {2, 3} keeps 1 from here, and 2 and 3 from `other`. With no badges on
        // either side the result is an empty map, not none.
        merged.merge(*badges);
    }
    badges = std::move(merged);
}

std::optional<EventData> PickNewestByEndDate(const std::optional<EventData>& a, const std::optional<EventData>& b) {
    return !LiveEventData::HasData(a) || (LiveEventData::HasData(b) && b->endDate > a->endDate) ? b : a;
}

/// The quest if it belongs to the event, else none. Unless its id is required, the end date alone may bind it.
std::optional<QuestData> IfValidForCurrent(const std::optional<QuestData>& quest, const EventData& current,
                                           bool requireEventId = false) {
    const bool belongs = quest && quest->activeUntil == current.endDate &&
                         (quest->eventId == current.eventId || (quest->eventId == 0 && !requireEventId));
    return belongs ? quest : std::nullopt;
}

int CollectedByPlayer(const QuestData& quest) {
    return quest.badgeStageData ? quest.badgeStageData->elementCollectedByPlayer : 0;
}

std::optional<QuestData> PickBetterQuestForCurrent(std::optional<QuestData> a, std::optional<QuestData> b,
                                                   const EventData& current) {
    a = IfValidForCurrent(a, current);
    b = IfValidForCurrent(b, current);
    // A tie keeps `a`, and a quest without stage data counts as 0 collected.
    return !a || (b && CollectedByPlayer(*b) > CollectedByPlayer(*a)) ? b : a;
}

}  // namespace

LeaderboardTabStamp LeaderboardTabStamp::From(EventLeaderboardTab tab, DateTime utcNow) {
    return {.tab = static_cast<int>(tab), .updatedAtUtcTicks = utcNow.Ticks()};
}

LeaderboardTabStamp LeaderboardTabStamp::Merge(const LeaderboardTabStamp& a, const LeaderboardTabStamp& b) {
    // Equal times are settled by the tab, Friends above Global, so the outcome does not depend on
    // which side is `a`.
    const bool takeB =
        b.IsValid() && std::tuple(b.updatedAtUtcTicks, b.Tab()) > std::tuple(a.updatedAtUtcTicks, a.Tab());
    return takeB ? b : a;
}

EventLeaderboardTab LeaderboardTabStamp::Tab() const {
    return tab == static_cast<int>(EventLeaderboardTab::Friends) ? EventLeaderboardTab::Friends
                                                                 : EventLeaderboardTab::Global;
}

void LeaderboardTabStamp::WriteJson(JsonWriter& json) const {
    StoredForm::Write(json, *this, {{"IsValid", IsValid()}, {"Tab", static_cast<int>(Tab())}});
}

void LiveEventData::Merge(const LiveEventData& other) {
    MergeBadges(eventBadges, other.eventBadges);
    MergeBadges(missionBadge, other.missionBadge);
    MergeBadges(questBadge, other.questBadge);
    mission = PickBetterMission(mission, other.mission);
    openedLeaderboardTab = LeaderboardTabStamp::Merge(openedLeaderboardTab, other.openedLeaderboardTab);
    previous = PickNewestByEndDate(previous, other.previous);
    MergeCurrentEvent(other);
}

void LiveEventData::MergeCurrentEvent(const LiveEventData& other) {
    if (!HasData() && !other.HasData()) {
        return;
    }
    if (HasData() != other.HasData()) {
        const LiveEventData& holder = HasData() ? *this : other;
        current = holder.current;
        quest = IfValidForCurrent(holder.quest, *current);
    } else if (current->eventId == other.current->eventId && current->endDate == other.current->endDate) {
        current = MergeSameEvent(*current, *other.current);
        quest = PickBetterQuestForCurrent(quest, other.quest, *current);
    } else {
        const bool otherWins = PreferOtherCurrent(*current, *other.current);
        const LiveEventData& winner = otherWins ? other : *this;
        // The loser must be taken before `current` is overwritten below. It replaces `previous`
        // only if it ends later, or if there is no previous event.
        previous = PickNewestByEndDate(previous, otherWins ? current : other.current);
        current = winner.current;
        // Different events may share an end date, so the date alone cannot tell whose quest this
        // is; one with id 0 is dropped here.
        quest = IfValidForCurrent(winner.quest, *current, /*requireEventId=*/true);
    }
}

void LiveEventData::ReadJson(const JsonReader& json) {
    StoredForm::Read(json, *this);
}

void LiveEventData::WriteJson(JsonWriter& json) const {
    StoredForm::Write(json, *this);
}

bool RaiseBadge(std::optional<LiveEventData::Badges>& badges, int eventId, EventRankTypeId rank, DateTime receivedAt) {
    if (!badges) {
        badges.emplace();
    }
    const auto [entry, isNew] = badges->try_emplace(eventId);
    EventBadgeData& badge = entry->second;
    badge.receivedAt = receivedAt;
    // A new entry starts as Bronze, so without `isNew` a first Bronze badge would pass for one
    // already held. A repeat of the same or a lower rank changes only `receivedAt`, and a seen
    // badge stays seen.
    if (!isNew && badge.typeId >= rank) {
        return false;
    }
    badge.typeId = rank;
    badge.isSeen = false;
    return true;
}

}  // namespace Tandwick
