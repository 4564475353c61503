#pragma once

#include <optional>

#include "Game/GameProgress/Events/QuestData.h"
#include "Game/GameProgress/StoredForm.h"

namespace Tandwick {

/// The result of one run through an event's levels.
struct LevelSequenceData {
    int score = 0;
    int stars = 0;
    /// Seconds.
    float totalTime = 0.0f;
    bool IsNew = false;

    bool IsEmpty() const { return totalTime <= 0.1f; }

    bool operator==(const LevelSequenceData&) const = default;

    void WriteJson(JsonWriter& json) const;

    RECORD(LevelSequenceData, (score, stars, totalTime, IsNew))
};

template <>
struct Codec<LevelSequenceData> : StoredForm::ValueCodec<LevelSequenceData> {};

/// A player's part in one live event.
struct EventData {
    /// No event when 0 or less.
    int eventId = 0;
    LevelSequenceData bestLevelSequenceResult;
    int lastKnownRankPercent = 0;
    int lastKnownGlobalPlace = 0;
    int lastKnownFriendPlace = 0;
    bool isEventTutorialPassed = false;
    bool isEventScreenAnnounced = false;
    bool isEndEventProcessed = false;
    bool isMissionResultProcessed = false;
    bool isQuestResultProcessed = false;
    bool isLeaderboardAnnounced = false;
    bool shouldShowLeaderboardBadge = false;
    int completedMissions = 0;
    std::optional<BadgeStageData> lastKnownQuestBadgeStage;
    DateTime endDate;
    /// When it starts; saved under this spelling.
    DateTime starDate;

    RECORD(EventData, (eventId, bestLevelSequenceResult, lastKnownRankPercent, lastKnownGlobalPlace,
                       lastKnownFriendPlace, isEventTutorialPassed, isEventScreenAnnounced, isEndEventProcessed,
                       isMissionResultProcessed, isQuestResultProcessed, isLeaderboardAnnounced,
                       shouldShowLeaderboardBadge, completedMissions, lastKnownQuestBadgeStage, endDate, starDate))
};

/// More stars, then more points, then less time; `a` when they are equal.
LevelSequenceData PickBest(const LevelSequenceData& a, const LevelSequenceData& b);
/// Of two different events, whether `b` should be the current one.
bool PreferOtherCurrent(const EventData& a, const EventData& b);
EventData MergeSameEvent(EventData a, const EventData& b);

}  // namespace Tandwick
