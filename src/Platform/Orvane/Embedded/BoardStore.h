#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Storage/Sqlite.h"
#include "Platform/Orvane/Records.h"

namespace Tandwick::Orvane {

/// The leaderboards: one row for each player, board and period, which holds the highest score sent.
class BoardStore {
public:
    static const char* const kSchema;

    explicit BoardStore(Sqlite::Database& database) : m_database(database) {}

    /// Adds the board, and its "_FRIENDS" board if it is public. A known name is redefined.
    void Define(const BoardDefinition& board);
    /// The stat that feeds a board; none for an unknown board.
    std::optional<std::string> StatOf(std::string_view board) const;

    /// Offers a score to every board of a stat. False when the stat feeds none.
    bool Submit(std::string_view playerId, const StatRecord& record, DateTime now, Period period = Period::Current);

    /// The whole board as `viewerId` sees it, best first; of equal scores the earlier leads. None for an unknown board.
    std::optional<std::vector<BoardEntry>> Standings(std::string_view board, std::string_view viewerId, DateTime now,
                                                     Period period) const;

private:
    Sqlite::Database& m_database;
    std::map<std::string, BoardDefinition, std::less<>> m_boards;
    /// Stat and board. A "_FRIENDS" board that was also defined by itself is fed by two stats.
    std::set<std::pair<std::string, std::string>> m_feeds;
};

}  // namespace Tandwick::Orvane
