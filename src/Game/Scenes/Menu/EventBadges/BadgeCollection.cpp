/*
 * Reads one kind of badge at a time out of the event data, to list it or to look for unseen ones.
 * Both public functions ask HasBadges before they call BadgesOf, which dereferences the kind's
 * badges. A kind without badges gives an empty list and is passed over in the search.
 */
#include "Game/Scenes/Menu/EventBadges/BadgeCollection.h"

#include <algorithm>
#include <functional>

namespace Tandwick {

namespace BadgeCollection {
namespace {

bool HasBadges(const LiveEventData& data, BadgesMenuTab kind) {
    switch (kind) {
        case BadgesMenuTab::Events:
            return data.HasEventBadges();
        case BadgesMenuTab::Missions:
            return data.HasMissionBadges();
        case BadgesMenuTab::Quests:
            return data.HasQuestBadges();
    }
    return false;
}

/// The badges of a kind; call only when HasBadges holds.
const LiveEventData::Badges& BadgesOf(const LiveEventData& data, BadgesMenuTab kind) {
    if (kind == BadgesMenuTab::Events) {
        return *data.eventBadges;
    }
    return kind == BadgesMenuTab::Missions ? *data.missionBadge : *data.questBadge;
}

}  // namespace

std::vector<std::pair<int, EventBadgeData>> InDisplayOrder(const LiveEventData& data, BadgesMenuTab kind) {
    std::vector<std::pair<int, EventBadgeData>> list;
    if (HasBadges(data, kind)) {
        const LiveEventData::Badges& badges = BadgesOf(data, kind);
        list.assign(badges.begin(), badges.end());
    }
    const int currentId = data.current ? data.current->eventId : 0;
    // Pairs compare their first members first, and true is greater than false, so the current
    // event leads even if its badge is older. With events 7, 8 and 9 received in that order and 8
    // current, the result is 8, 9, 7.
    std::ranges::stable_sort(list, std::greater(), [currentId](const auto& entry) {
        return std::pair(entry.first == currentId, entry.second.receivedAt);
    });
    return list;
}

std::optional<BadgesMenuTab> FirstUnseen(const LiveEventData& data) {
    // The order of this list decides, not which badge is newer.
    for (const BadgesMenuTab kind : {BadgesMenuTab::Events, BadgesMenuTab::Missions, BadgesMenuTab::Quests}) {
        if (HasBadges(data, kind) &&
            std::ranges::any_of(BadgesOf(data, kind), [](const auto& entry) { return !entry.second.isSeen; })) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace BadgeCollection

}  // namespace Tandwick
