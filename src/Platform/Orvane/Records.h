#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Storage/Bytes.h"

namespace Tandwick::Orvane {

/// A player as the platform knows them.
struct Profile {
    std::string playerId;
    std::string handle;
    /// A locale code; empty until the player has picked a language.
    std::string preferredLanguage;

    bool operator==(const Profile&) const = default;
};

enum class AccessChangeType { AccessLost, AccessGained, PlayerSwitched, MembershipStatusChanged };
BOOST_DESCRIBE_ENUM(AccessChangeType, AccessLost, AccessGained, PlayerSwitched, MembershipStatusChanged)

/// Tells that another player, or nobody, is now playing. An id is empty where there is no player.
struct AccessChange {
    AccessChangeType type = AccessChangeType::AccessLost;
    std::string previousPlayerId;
    std::string currentPlayerId;
};

/// Two copies of a blob that both claim the slot. A copy that was deleted has no bytes.
struct BlobConflict {
    Bytes local;
    Bytes remote;
};

/// What a blob call found. A call that reports a conflict has changed nothing.
struct BlobResult {
    /// Reads only: the stored bytes, or none for an empty slot.
    std::optional<Bytes> blob;
    std::optional<BlobConflict> conflict;
};

enum class ConflictResolution { KeepLocal, KeepRemote };

/// A value sent to a stat, and through it to every board that the stat feeds.
struct StatRecord {
    std::string name;
    std::int32_t value = 0;
};

enum class Period { Current, Previous };

/// One row of a board. Both numbers count from 1; equal scores share a rank but not a position.
struct BoardEntry {
    Profile profile;
    int rank = 0;
    int position = 0;
    std::int64_t score = 0;
};

/// When a board starts afresh: at 02:00 UTC on `firstDay`, and every `days` days before and after.
struct BoardSchedule {
    static BoardSchedule Daily() { return {DateTime::UnixEpoch(), 1}; }
    static BoardSchedule WeeklyFromMonday() { return {DateTime(2024, 1, 1), 7}; }

    DateTime firstDay;
    int days = 1;
};

/// A board, and the stat that feeds it. A public board also exists as "<name>_FRIENDS".
struct BoardDefinition {
    std::string name;
    std::string statName;
    BoardSchedule schedule = BoardSchedule::Daily();
    /// The board shows only the player and their friends.
    bool friendsOnly = false;
};

/// What the share sheet passes on.
struct ShareContent {
    std::string message;
    std::string url;
};

enum class TelemetryEventType {
    NewGameStart,
    FirstTimeUserExperienceStart,
    FirstTimeUserExperienceStepComplete,
    FirstTimeUserExperienceComplete,
    ProgressCheckpointComplete
};
BOOST_DESCRIBE_ENUM(TelemetryEventType, NewGameStart, FirstTimeUserExperienceStart, FirstTimeUserExperienceStepComplete,
                    FirstTimeUserExperienceComplete, ProgressCheckpointComplete)

/// A milestone of the player's way through the game. Steps and checkpoints fill the fields after the type.
struct TelemetryEvent {
    TelemetryEventType type = TelemetryEventType::NewGameStart;
    int number = 0;
    std::string name;
    std::string checkpointType;
    std::string description;
};

}  // namespace Tandwick::Orvane
