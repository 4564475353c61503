/*
 * Assembles the stored JSON of a player's progress from cached pieces. `Of` lets `Update` bring
 * the level texts and the trailing members up to date, then builds a new text out of month pieces
 * and `rest`, or returns the old one when nothing differs. An untouched player's text is returned
 * without a look at the record, so `Touch` has to accompany every hand-out.
 */
#include "Game/GameProgress/ProgressTexts.h"

#include <ranges>

namespace Tandwick {
namespace {

constexpr std::string_view kLevelsOpening = R"({"levels":{)";

std::string LevelText(const std::string& levelId, const LevelRecord& level) {
    JsonWriter json(JsonStyle::Stored);
    json.Key(levelId);
    json.Write(level);
    return "," + json.TakeText();
}

}  // namespace

// The temporary is moved in, so this does not call itself. The cache is empty afterwards, and the
// next `Of` writes everything anew.
ProgressTexts& ProgressTexts::operator=(const ProgressTexts&) {
    *this = ProgressTexts();
    return *this;
}

void ProgressTexts::Touch(const std::string& playerId) {
    if (playerId != m_lastTouched) {
        m_touched.insert(std::exchange(m_lastTouched, playerId));
    }
}

void ProgressTexts::TouchAll() {
    m_allTouched = true;
}

std::shared_ptr<const StoredText> ProgressTexts::Of(const std::string& playerId, const GameProgress& progress) {
    auto [found, isNew] = m_players.try_emplace(playerId);
    Player& player = found->second;
    const bool mayHaveChanged = isNew || m_allTouched || playerId == m_lastTouched || m_touched.contains(playerId);
    if (!mayHaveChanged || !Update(player, progress)) {
        return player.text;
    }
    auto text = std::make_shared<StoredText>(std::string(kLevelsOpening));
    JoinLevels(player, *text);
    // The brace closes `levels`, so `rest` has to carry on from there and close the whole object.
    text->Append("}" + player.rest);
    player.text = std::move(text);
    return player.text;
}

// Every level's text begins with a comma, which the first of all goes without.
void ProgressTexts::JoinLevels(Player& player, StoredText& text) {
    bool isFirst = true;
    for (auto level = player.levels.begin(); level != player.levels.end();) {
        const std::string month(MonthOf(level->first));
        auto& joined = player.months[month];
        // The ids of a month follow each other, and no byte of UTF-8 is 0xff. A shorter id is a month of its own.
        const auto next =
            month.size() == kMonthPrefixLength ? player.levels.lower_bound(month + '\xff') : std::next(level);
        // Null when the month is new or `Forget` dropped it; otherwise the string joined for an
        // earlier text is used again.
        if (!joined) {
            std::string levels;
            for (auto each = level; each != next; ++each) {
                levels += *each->second.text;
            }
            joined = std::make_shared<const std::string>(std::move(levels));
        }
        const std::string_view piece = *joined;
        // The comma is cut from the view and not from the cached string, which stays right if an
        // earlier month later comes before it.
        text.Append(joined, isFirst ? piece.substr(1) : piece);
        isFirst = false;
        level = next;
    }
}

// `m_lastTouched` stays, because the reference handed out last may still be written through after
// the commit.
void ProgressTexts::Settle() {
    m_touched.clear();
    m_allTouched = false;
}

/// Says whether the text changed.
bool ProgressTexts::Update(Player& player, const GameProgress& progress) {
    const GameProgress::LevelChanges changes = progress.TakeLevelChanges();
    bool changed = false;
    if (!player.text || changes.all || !UpdateLevels(player, progress, changes.ids, changed)) {
        // Overwriting `changed` loses nothing: if `UpdateLevels` gives up after replacing a text,
        // an id exists on one side only, and the full pass reports that.
        changed = UpdateAllLevels(player, progress);
    }
    std::string rest = progress.WriteMembersAfterLevels();
    if (rest != player.rest) {
        player.rest = std::move(rest);
        changed = true;
    }
    return changed || !player.text;
}

/// Only the level records named, as long as no other was added or taken away. Says whether that was so.
bool ProgressTexts::UpdateLevels(Player& player, const GameProgress& progress,
                                 const std::set<std::string, std::less<>>& levelIds, bool& changed) {
    if (player.levels.size() != progress.levels.size()) {
        return false;
    }
    for (const std::string& levelId : levelIds) {
        const auto level = progress.levels.find(levelId);
        const auto cached = player.levels.find(levelId);
        // An id missing on both sides passes, such as a level added and removed again between two
        // commits.
        if ((level == progress.levels.end()) != (cached == player.levels.end())) {
            return false;
        }
        if (level != progress.levels.end() && !(cached->second.record == level->second)) {
            cached->second = {level->second, std::make_shared<const std::string>(LevelText(levelId, level->second))};
            Forget(player, levelId);
            changed = true;
        }
    }
    return true;
}

/// Compares every level record with what was written of it. Says whether any changed.
bool ProgressTexts::UpdateAllLevels(Player& player, const GameProgress& progress) {
    bool changed = false;
    auto cached = player.levels.begin();
    for (const auto& [levelId, level] : progress.levels) {
        while (cached != player.levels.end() && cached->first < levelId) {
            Forget(player, cached->first);
            cached = player.levels.erase(cached);
            changed = true;
        }
        if (cached == player.levels.end() || cached->first != levelId) {
            cached = player.levels.emplace_hint(cached, levelId, Level{level, nullptr});
        } else if (cached->second.record == level) {
            ++cached;
            continue;
        } else {
            cached->second.record = level;
        }
        cached->second.text = std::make_shared<const std::string>(LevelText(levelId, level));
        Forget(player, levelId);
        changed = true;
        ++cached;
    }
    // Levels still left in the cache are gone from the record. This is asked first, as the erase
    // below invalidates `cached`.
    changed = changed || cached != player.levels.end();
    for (auto rest = cached; rest != player.levels.end(); ++rest) {
        Forget(player, rest->first);
    }
    player.levels.erase(cached, player.levels.end());
    return changed;
}

}  // namespace Tandwick
