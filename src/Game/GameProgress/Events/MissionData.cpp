/*
 * Judges missions and chooses between two saved copies of a player's mission data.
 * PickBetterMission hands the two current missions to IsBetter, which compares completion first,
 * then the progress score, then the raw fields.
 */
#include "Game/GameProgress/Events/MissionData.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

using enum EventMissionTypeId;

// Scores are quotients of floats, so a smaller lead than this counts as a tie.
constexpr float kEqualScores = 0.0001f;

bool IsBetter(const EventMission& mission, const EventMission& than) {
    // The score can't stand in for completion: 7 towards exactly 5 is clamped to 1 and is still
    // not completed.
    if (mission.IsMissionCompleted() != than.IsMissionCompleted()) {
        return mission.IsMissionCompleted();
    }
    const float lead = mission.GetMissionProgressScore() - than.GetMissionProgressScore();
    if (std::abs(lead) > kEqualScores) {
        return lead > 0.0f;
    }
    // Compared in this order, so of two finished star missions, which both score 1, the one with
    // the higher goal wins.
    return std::tie(mission.goalValue, mission.progress, mission.activeUntil) >
           std::tie(than.goalValue, than.progress, than.activeUntil);
}

}  // namespace

bool EventMission::IsMissionCompleted() const {
    switch (missionId) {
        case EVENT_MISSION_ALL_STARS:
        case EVENT_MISSION_STARS:
        case EVENT_MISSION_NO_RESTART_BUTTON:
        case EVENT_MISSION_NO_CANDY_LOST:
        case EVENT_MISSION_CUT_ROPES:
        case EVENT_MISSION_BUBBLES:
        case EVENT_MISSION_PUMPS:
            return progress >= goalValue;
        case EVENT_MISSION_TIME:
        case EVENT_MISSION_AVOID_STARS:
            // Here the goal is an upper limit, and negative progress does not count as completed.
            return progress >= 0 && progress <= goalValue;
        case EVENT_MISSION_STARS_PRECISE:
            return progress == goalValue;
    }
    return false;
}

float EventMission::GetMissionProgressScore() const {
    // A goal below 1 is taken as 1, which avoids dividing by zero. For a time goal of 30, progress
    // 12 gives 0.4 and so a score of 0.6.
    const float ratio =
        std::clamp(static_cast<float>(progress) / static_cast<float>(std::max(goalValue, 1)), 0.0f, 1.0f);
    const bool lowerIsBetter = missionId == EVENT_MISSION_TIME || missionId == EVENT_MISSION_AVOID_STARS;
    return lowerIsBetter ? 1.0f - ratio : ratio;
}

bool MissionData::hasActive() const {
    // A record can be saved during start-up, before there is a clock.
    const auto* time = Services::TryGet<ProtectedTime>();
    return time && current && !current->isEndProcessed && current->activeUntil > time->UtcNow();
}

bool MissionData::HasCooldown() const {
    const auto& time = Services::Get<ProtectedTime>();
    return !time.isProtected() || (nextMissionCooldownDate && *nextMissionCooldownDate > time.UtcNow());
}

void MissionData::WriteJson(JsonWriter& json) const {
    StoredForm::Write(json, *this, {{"hasActive", hasActive()}});
}

std::optional<MissionData> PickBetterMission(const std::optional<MissionData>& a, const std::optional<MissionData>& b) {
    // A full tie keeps `a`, and so does a `b` without a mission.
    const bool takeB = !a || (b && b->current && (!a->current || IsBetter(*b->current, *a->current)));
    std::optional<MissionData> winner = takeB ? b : a;
    if (winner) {
        winner->configVersionUsed = 0;
    }
    return winner;
}

}  // namespace Tandwick
