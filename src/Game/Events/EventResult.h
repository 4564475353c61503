#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>

namespace Tandwick {

/// What came of looking for the player on an ended event's board.
enum class EventResult { NotPresentedInLeaderboard, Error, Completed };
BOOST_DESCRIBE_ENUM(EventResult, NotPresentedInLeaderboard, Error, Completed)

/// Where the player finished in an event.
struct EventResultData {
    /// Their place among the plausible rows, and their raw score.
    struct PlayerEntry {
        int place = 0;
        std::int64_t score = 0;
    };

    /// The share of the board that is ahead of them, from 0 to 100.
    float Percent = 0.0f;
    PlayerEntry playerEntry;
    int totalPlayers = 0;
};

/// An event's result, with the data when it is Completed.
struct EventOutcome {
    EventResult result = EventResult::NotPresentedInLeaderboard;
    std::optional<EventResultData> data;
};

}  // namespace Tandwick
