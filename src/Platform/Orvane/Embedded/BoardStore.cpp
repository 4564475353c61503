/*
 * Keeps leaderboard scores in SQLite and ranks them when asked. Board definitions live only in
 * memory, so Define has to run before Submit or Standings can know a board. Submit follows m_feeds
 * from a stat to its boards and files the score under the start of the period, and Standings
 * computes the same start to find the rows again.
 */
#include "Platform/Orvane/Embedded/BoardStore.h"

#include <stdexcept>

#include "Platform/Orvane/BoardPeriod.h"

namespace Tandwick::Orvane {

// A better score replaces its row, so row ids tell who reached a score first.
const char* const BoardStore::kSchema = R"(
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        board TEXT NOT NULL,
        period INTEGER NOT NULL,
        player TEXT NOT NULL REFERENCES profiles,
        score INTEGER NOT NULL,
        UNIQUE (board, period, player));
)";

void BoardStore::Define(const BoardDefinition& board) {
    // A period of no days would have PeriodStart divide by zero.
    if (board.name.empty() || board.statName.empty() || board.schedule.days < 1) {
        throw std::invalid_argument(fmt::format("Board '{}' needs a name, a stat and a period", board.name));
    }
    m_boards.insert_or_assign(board.name, board);
    m_feeds.emplace(board.statName, board.name);
    if (!board.friendsOnly) {
        // The friends board is defined with friendsOnly set, which ends the recursion after one
        // step: "weekly" adds "weekly_FRIENDS" and nothing more.
        Define({fmt::format("{}{}", board.name, kFriendsSuffix), board.statName, board.schedule, true});
    }
}

std::optional<std::string> BoardStore::StatOf(std::string_view board) const {
    const auto found = m_boards.find(board);
    return found == m_boards.end() ? std::nullopt : std::optional(found->second.statName);
}

bool BoardStore::Submit(std::string_view playerId, const StatRecord& record, DateTime now, Period period) {
    bool fedAny = false;
    m_database.Transaction([&] {
        for (const auto& [stat, board] : m_feeds) {
            if (stat != record.name) {
                continue;
            }
            // With 50 stored, an offer of 40 or 50 changes nothing, so a tie keeps its older row
            // id. An offer of 60 deletes the row and inserts one with a new, higher id, which
            // places it behind those who already had 60.
            m_database.Execute(
                "REPLACE INTO scores (board, period, player, score) SELECT ?1, ?2, ?3, ?4 WHERE NOT EXISTS "
                "(SELECT 1 FROM scores WHERE board = ?1 AND period = ?2 AND player = ?3 AND score >= ?4)",
                board, PeriodStart(m_boards.at(board).schedule, now, period), playerId, record.value);
            // Set even if the stored score was as good, because the result tells whether the stat
            // is known and not whether the score improved.
            fedAny = true;
        }
    });
    return fedAny;
}

std::optional<std::vector<BoardEntry>> BoardStore::Standings(std::string_view board, std::string_view viewerId,
                                                             DateTime now, Period period) const {
    const auto found = m_boards.find(board);
    if (found == m_boards.end()) {
        return std::nullopt;
    }
    const BoardDefinition& definition = found->second;
    auto row = m_database.Query(
        "SELECT player, handle, language, score FROM scores JOIN profiles ON profiles.id = player "
        "WHERE board = ?1 AND period = ?2 "
        "AND (NOT ?3 OR player = ?4 OR player IN (SELECT friend FROM friends WHERE friends.player = ?4)) "
        "ORDER BY score DESC, scores.id",
        board, PeriodStart(definition.schedule, now, period), definition.friendsOnly, viewerId);

    std::vector<BoardEntry> entries;
    while (row.Step()) {
        const std::int64_t score = row.Integer(3);
        const int position = static_cast<int>(entries.size()) + 1;
        // Equal scores share the rank of the first of them, while positions keep counting: 90, 80,
        // 80, 70 get the ranks 1, 2, 2, 4 and the positions 1, 2, 3, 4.
        const int rank = !entries.empty() && entries.back().score == score ? entries.back().rank : position;
        entries.push_back({{row.Text(0), row.Text(1), row.Text(2)}, rank, position, score});
    }
    return entries;
}

}  // namespace Tandwick::Orvane
