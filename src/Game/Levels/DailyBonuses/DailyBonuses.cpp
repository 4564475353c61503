/*
 * Lays out a month's bonuses the first time one of its dates is asked for and keeps the layout by
 * month code for later lookups. Fixed days from the config go in first, then seeded draws scatter
 * the other rewards over the days still free. The layout hangs on the seed and on the order of the
 * draws, so a change to either moves the bonuses.
 */
#include "Game/Levels/DailyBonuses/DailyBonuses.h"

#include <ranges>

#include "Engine/Core/Log.h"
#include "Engine/Data/Resources.h"
#include "Game/Levels/DailyBonuses/SubtractiveRandom.h"

namespace Tandwick {
namespace {

constexpr std::int64_t kSeedsPerMonth = 42;

/// One kind of scattered bonus, and how many days of a month get it.
struct RewardInfo {
    int rewardsLeft = 0;
    int starMultiplier = 1;
    int hints = 0;
};

std::map<int, DailyBonusValue> FixedDays(const DailyBonusesConfig& config, int monthCode) {
    std::map<int, DailyBonusValue> days;
    for (const DailyBonusValue& bonus : config.fixedBonuses) {
        const DateTime date = bonus.date();
        // An empty entry is passed over, so its day stays free for a scattered bonus.
        if (bonus.isEmpty() || DailyBonuses::MonthCode(date) != monthCode) {
            continue;
        }
        // emplace keeps the entry that is already there, so the first of two for a day wins.
        if (!days.emplace(date.Day(), bonus).second) {
            Log::Error("Duplicate date in the daily bonuses config!");
        }
    }
    return days;
}

// Relies on the map's rising order: each taken day at or below the answer so far pushes it on by
// one. With 3 and 5 taken, n = 4 goes to 5 and then 6, the fourth of the free days 1, 2, 4 and 6.
int NthFreeDay(const std::map<int, DailyBonusValue>& days, int n) {
    int day = n;
    for (const int taken : std::views::keys(days)) {
        if (day >= taken) {
            ++day;
        }
    }
    return day;
}

}  // namespace

const DailyBonusValue* DailyBonuses::GetBonusInfo(DateTime date) {
    auto month = m_bonuses.find(MonthCode(date));
    if (month == m_bonuses.end()) {
        // Map nodes do not move, so pointers handed out earlier stay good when another month is
        // added.
        month = m_bonuses.emplace(MonthCode(date), InitBonusesForDate(date)).first;
    }
    const auto day = month->second.find(date.Day());
    return day != month->second.end() ? &day->second : nullptr;
}

int DailyBonuses::StarsMultiplier(DateTime date) {
    const DailyBonusValue* bonus = GetBonusInfo(date);
    return bonus ? bonus->value : 1;
}

int DailyBonuses::ShieldsValue(DateTime date) {
    const DailyBonusValue* bonus = GetBonusInfo(date);
    return bonus ? bonus->shieldsValue : 0;
}

int DailyBonuses::HintsValue(DateTime date) {
    const DailyBonusValue* bonus = GetBonusInfo(date);
    return bonus ? bonus->hintsValue : 0;
}

DailyBonuses::BonusesByDay DailyBonuses::InitBonusesForDate(DateTime date) {
    if (!m_config) {
        m_config = *Resources::Load<DailyBonusesConfig>();
    }
    BonusesByDay days = FixedDays(*m_config, MonthCode(date));
    SubtractiveRandom random(static_cast<std::int32_t>(m_config->extraRandomSeed + MonthCode(date) * kSeedsPerMonth));
    int freeDays = DateTime::DaysInMonth(date.Year(), date.Month()) - static_cast<int>(days.size());

    for (RewardInfo reward : {RewardInfo{.rewardsLeft = m_config->x2BonusesPerMonth, .starMultiplier = 2},
                              RewardInfo{.rewardsLeft = m_config->x3BonusesPerMonth, .starMultiplier = 3},
                              RewardInfo{.rewardsLeft = m_config->x4BonusesPerMonth, .starMultiplier = 4},
                              RewardInfo{.rewardsLeft = m_config->hintBonusesPerMonth, .hints = 1}}) {
        // Fixed days use up room too, so a month can fill before each reward is placed; the rest
        // are then dropped.
        for (; reward.rewardsLeft > 0 && freeDays > 0; --reward.rewardsLeft, --freeDays) {
            const int day = NthFreeDay(days, random.Next(1, freeDays));
            days[day] = {
                .titleIdentifier = std::string(DailyBonusValue::kGeneratedTitle),
                .dateTime = DateTime(date.Year(), date.Month(), day).ToString(DailyBonusValue::kDatePattern),
                .value = reward.starMultiplier,
                .hintsValue = reward.hints,
            };
        }
    }
    return days;
}

}  // namespace Tandwick
