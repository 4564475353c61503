#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Engine/Data/Codec.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"

/// What the configs of events, missions and quests share in looking up and checking their entries.
namespace Tandwick::ConfigRules {

inline constexpr std::array kRanks{EventRankTypeId::Bronze, EventRankTypeId::Silver, EventRankTypeId::Gold,
                                   EventRankTypeId::Diamond};

/// The first entry whose `member` is `key`, or null.
template <class Entry, class Key>
const Entry* FindBy(const std::vector<Entry>& entries, Key Entry::*member, const Key& key) {
    const auto found = std::ranges::find(entries, key, member);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
bool HasEachRankInOrder(const std::vector<Entry>& entries, EventRankTypeId Entry::*rank) {
    return std::ranges::equal(entries, kRanks, {}, rank);
}

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    if (!holds) {
        throw DataError(fmt::format(problem, std::forward<Args>(args)...));
    }
}

}  // namespace Tandwick::ConfigRules
