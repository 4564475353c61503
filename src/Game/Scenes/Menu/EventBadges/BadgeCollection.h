#pragma once

#include <utility>
#include <vector>

#include "Game/GameProgress/Events/LiveEventData.h"

namespace Tandwick {

/// The kinds of badge, each with its tab.
enum class BadgesMenuTab { Events, Missions, Quests };
BOOST_DESCRIBE_ENUM(BadgesMenuTab, Events, Missions, Quests)

/// Questions about the badges that a player has collected.
namespace BadgeCollection {

/// With their events' ids: that of the current event first, then the newest first.
std::vector<std::pair<int, EventBadgeData>> InDisplayOrder(const LiveEventData& data, BadgesMenuTab kind);

/// The first kind with a badge that the player has not looked at.
std::optional<BadgesMenuTab> FirstUnseen(const LiveEventData& data);

}  // namespace BadgeCollection

}  // namespace Tandwick
