#pragma once

#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Fields.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"

namespace Tandwick {

/// What a quest has its players collect.
enum class QuestElementTypeId {
    Apple,
    Watermelon,
    Banana,
    Orange,
    Grapes,
    SquareEdgeMove,
    AtomicLookLike,
    EscapeByOrbit
};
BOOST_DESCRIBE_ENUM(QuestElementTypeId, Apple, Watermelon, Banana, Orange, Grapes, SquareEdgeMove, AtomicLookLike,
                    EscapeByOrbit)

/// How far a player and their friends have come towards a quest's badge.
struct BadgeStageData {
    int activePlayersCount = 0;
    int elementsCollected = 0;
    int elementCollectedByPlayer = 0;
    int requiredElements = 0;
    EventRankTypeId rank = EventRankTypeId::Bronze;

    RECORD(BadgeStageData, (activePlayersCount, elementsCollected, elementCollectedByPlayer, requiredElements, rank))
};

/// The quest that runs beside an event.
struct QuestData {
    /// 0 when it is not bound to an event.
    int eventId = 0;
    QuestElementTypeId Id = QuestElementTypeId::Apple;
    std::optional<BadgeStageData> badgeStageData;
    DateTime activeUntil;

    RECORD(QuestData, (eventId, Id, badgeStageData, activeUntil))
};

}  // namespace Tandwick
