#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Game/GameProgress/GameProgress.h"
#include "Modules/Storage/StoredText.h"

namespace Tandwick {

/// The stored texts of players' progress, kept from one commit to the next so that a commit serialises again only
/// the level records that changed. Only the players handed out since the last commit, and the last one handed out,
/// are looked at; the others are taken to be as they were. Of those, the level records that GameProgress names as
/// changed are compared with what was written of them, or all of them when it cannot tell.
class ProgressTexts {
public:
    ProgressTexts() = default;
    // A copy starts afresh, for its records may change apart from the original's.
    ProgressTexts(const ProgressTexts&) {}
    ProgressTexts& operator=(const ProgressTexts&);
    ProgressTexts(ProgressTexts&&) = default;
    ProgressTexts& operator=(ProgressTexts&&) = default;

    /// The record may change, through the reference that was handed out.
    void Touch(const std::string& playerId);
    void TouchAll();

    /// The text of one player's record, as ToJson writes it.
    std::shared_ptr<const StoredText> Of(const std::string& playerId, const GameProgress& progress);
    /// After all players were written: only those touched from now on may have changed.
    void Settle();

private:
    struct Level {
        LevelRecord record;
        /// `,"2024_06_03":{...}`; the first level of a player goes without the comma.
        std::shared_ptr<const std::string> text;
    };

    struct Player {
        std::map<std::string, Level, std::less<>> levels;
        /// The joined texts of the levels of a month, by the prefix of their ids, so that a commit hands over a
        /// piece for each month and not one for each day.
        std::map<std::string, std::shared_ptr<const std::string>, std::less<>> months;
        std::string rest;
        std::shared_ptr<const StoredText> text;
    };

    static std::string_view MonthOf(std::string_view levelId) { return levelId.substr(0, kMonthPrefixLength); }
    static void Forget(Player& player, std::string_view levelId) { player.months.erase(std::string(MonthOf(levelId))); }
    static void JoinLevels(Player& player, StoredText& text);

    /// "2024_06_", as GameProgress::GetLevelMonthPrefix makes it.
    static constexpr std::size_t kMonthPrefixLength = 8;

    static bool Update(Player& player, const GameProgress& progress);
    static bool UpdateLevels(Player& player, const GameProgress& progress,
                             const std::set<std::string, std::less<>>& levelIds, bool& changed);
    static bool UpdateAllLevels(Player& player, const GameProgress& progress);

    std::map<std::string, Player, std::less<>> m_players;
    std::set<std::string, std::less<>> m_touched;
    std::string m_lastTouched;
    bool m_allTouched = true;
};

}  // namespace Tandwick
