/*
 * Draws the levels of one event attempt, hands them out in order and keeps one result per level
 * name, from which time, stars and points are summed. The active event's pack supplies both the
 * scored levels and the tutorial levels. The next scored level follows from the name of the last
 * one won, while the next tutorial level follows from which results exist. Tutorial results share
 * the list with the scored ones and are told apart by a flag.
 */
#include "Game/Events/EventLevels/EventRun.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Engine/Core/Log.h"
#include "Game/Events/EventSchedule.h"
#include "Game/GameProgress/Events/LiveEventData.h"
#include "Game/Levels/LevelPack.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

constexpr float kMaxPointsForLevel = 6000.0f;
constexpr float kPointsLostPerSecond = 100.0f;

// Gives the position counted from 1, which leaves 0 free to mean that the name is absent.
int NumberIn(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

// The measure goes through std::invoke, so it may be a callable or a pointer to a member of the
// result. With no scored results the sum is zero.
template <class Value, class Measure>
Value SumOverScoredLevels(const std::vector<EventLevelResult>& results, Measure measure) {
    Value sum{};
    for (const EventLevelResult& result : results) {
        if (!result.isTutorial) {
            sum += std::invoke(measure, result);
        }
    }
    return sum;
}

}  // namespace

// All three parts go together: the empty sequence makes GetNextLevel draw again, and a last level
// name left behind could match a level of the new draw and skip those before it.
void EventRun::ClearCachedEventResult() {
    m_eventLevelResults.clear();
    m_lastLevelCompletedLevelName.clear();
    m_levelPackForCurrentEvent.clear();
}

void EventRun::SetupLevelsForCurrentEvent() {
    // The set drops repeated names, so a run cannot hold the same level twice, and the count below
    // is of distinct, non-empty names. Without an active event the pool stays empty.
    std::set<std::string> pool;
    if (const EventConfig* event = m_schedule.GetActiveConfig()) {
        const std::vector<std::string>& names = event->levelPack().levelTemplateNames;
        pool.insert(names.begin(), names.end());
        pool.erase("");
    }
    if (std::ssize(pool) < m_config.numbersOfLevels()) {
        Log::Error("An event run takes {} levels, but the event has only {}", m_config.numbersOfLevels(), pool.size());
        m_levelPackForCurrentEvent.clear();
        return;
    }
    m_levelPackForCurrentEvent = ShuffledCopy(pool);
    m_levelPackForCurrentEvent.resize(m_config.numbersOfLevels());
}

std::string EventRun::GetNextLevel() {
    if (m_levelPackForCurrentEvent.empty()) {
        SetupLevelsForCurrentEvent();
    }
    // The number of the last level won counts from 1, so it is also the index of the next one. In
    // a run of 4, no win gives 0 and the first level; winning the fourth gives 4, which is past
    // the end, and the empty string is returned.
    const int played = GetCurrentEventLevelNumber(m_lastLevelCompletedLevelName);
    return played < GetLevelsTotalCount() ? m_levelPackForCurrentEvent[played] : std::string();
}

int EventRun::GetCurrentEventLevelNumber(std::string_view levelName) const {
    return NumberIn(m_levelPackForCurrentEvent, levelName);
}

void EventRun::AddLevelPassResult(const std::string& levelTemplateName, int collectedStars,
                                  float timeSinceLevelStarted) {
    m_lastLevelCompletedLevelName = levelTemplateName;
    Record({.collectedStars = collectedStars,
            .isCompleted = true,
            .levelName = levelTemplateName,
            .totalSeconds = timeSinceLevelStarted});
}

void EventRun::ProcessEventLevelRestart(std::string_view levelName, float secondsAfterLevelStart) {
    const auto result = std::ranges::find(m_eventLevelResults, levelName, &EventLevelResult::levelName);
    if (result == m_eventLevelResults.end()) {
        return;
    }
    // With the reset on, the result disappears and the level counts as not yet won. Otherwise it
    // stays with the extra seconds added, but no longer completed, which also keeps the run from
    // counting as passed.
    if (m_config.resetTimeOnEventRestart()) {
        m_eventLevelResults.erase(result);
    } else {
        result->totalSeconds += secondsAfterLevelStart;
        result->isCompleted = false;
    }
}

void EventRun::AddOneSecondToLevelTime() {
    // The second goes to the first scored result only, which is enough to lift the total; without
    // a scored result nothing happens.
    const auto result = std::ranges::find(m_eventLevelResults, false, &EventLevelResult::isTutorial);
    if (result != m_eventLevelResults.end()) {
        result->totalSeconds += 1.0f;
    }
}

bool EventRun::isAllLevelSequencePassed() const {
    // The empty check is needed because all_of holds for an empty list, so a run that was not
    // drawn would count as passed. The last test covers tutorial results too.
    return !m_levelPackForCurrentEvent.empty() &&
           std::ranges::all_of(m_levelPackForCurrentEvent, [this](auto& name) { return FindResult(name); }) &&
           std::ranges::all_of(m_eventLevelResults, &EventLevelResult::isCompleted);
}

std::string EventRun::GetNextTutorialLevel() const {
    for (const std::string& name : TutorialLevels()) {
        if (!FindResult(name)) {
            return name;
        }
    }
    return {};
}

bool EventRun::MarkTutorialLevelAsPassed(LiveEventData& record, const std::string& levelName) {
    // The win must be recorded first, as GetNextTutorialLevel looks through the results. Stars and
    // time stay at zero, and the record is touched only once no tutorial level is left.
    Record({.isCompleted = true, .isTutorial = true, .levelName = levelName});
    return GetNextTutorialLevel().empty() && MarkEventTutorialAsCompleted(record);
}

bool EventRun::MarkEventTutorialAsCompleted(LiveEventData& record) {
    if (!record.current) {
        return false;
    }
    record.current->isEventTutorialPassed = true;
    return true;
}

int EventRun::GetCurrentEventTutorialNumber(std::string_view levelName) const {
    return NumberIn(TutorialLevels(), levelName);
}

int EventRun::GetTutorialTotalLevelCount() const {
    return static_cast<int>(TutorialLevels().size());
}

float EventRun::CalculatePointsByLevel(const EventLevelResult& result) const {
    // The time part falls from 6000 by 100 a second and stops at zero after 60 seconds. With 500
    // points a star, 25 seconds and 3 stars give 3500 + 1500 = 5000.
    const float forTime = kMaxPointsForLevel - std::min(result.totalSeconds * kPointsLostPerSecond, kMaxPointsForLevel);
    return forTime + static_cast<float>(m_config.pointsForStar() * result.collectedStars);
}

int EventRun::GetTotalPoints() const {
    const auto points = [this](const EventLevelResult& result) { return CalculatePointsByLevel(result); };
    // Halves round to even.
    return static_cast<int>(std::lrint(SumOverScoredLevels<float>(m_eventLevelResults, points)));
}

float EventRun::GetLevelSequenceTimeSpend() const {
    return SumOverScoredLevels<float>(m_eventLevelResults, &EventLevelResult::totalSeconds);
}

int EventRun::GetLevelSequenceCollectedStars() const {
    return SumOverScoredLevels<int>(m_eventLevelResults, &EventLevelResult::collectedStars);
}

int EventRun::GetLevelCollectedStars(std::string_view levelName) const {
    const EventLevelResult* result = FindResult(levelName);
    return result ? result->collectedStars : 0;
}

const EventLevelResult* EventRun::FindResult(std::string_view levelName) const {
    const auto found = std::ranges::find(m_eventLevelResults, levelName, &EventLevelResult::levelName);
    return found == m_eventLevelResults.end() ? nullptr : &*found;
}

// A level that already has a result gets it replaced in place, not added to, so the sums count
// each level once and the order of first wins is kept.
void EventRun::Record(EventLevelResult result) {
    const auto earlier = std::ranges::find(m_eventLevelResults, result.levelName, &EventLevelResult::levelName);
    if (earlier == m_eventLevelResults.end()) {
        m_eventLevelResults.push_back(std::move(result));
    } else {
        *earlier = std::move(result);
    }
}

std::vector<std::string> EventRun::TutorialLevels() const {
    const EventConfig* event = m_schedule.GetActiveConfig();
    return event ? event->levelPack().additionalTutorialLevelNames : std::vector<std::string>();
}

}  // namespace Tandwick
