/*
 * Decides which of two copies of event data is kept when progress is merged. `Merit` turns a
 * result or an event into a tuple that compares field by field, and both the choice of run and the
 * choice of current event rest on it.
 */
#include "Game/GameProgress/Events/EventData.h"

#include <tuple>

#include "Game/GameProgress/Merging.h"

namespace Tandwick {
namespace {

auto Merit(const LevelSequenceData& result) {
    // Time is negated so that less is greater: with equal stars and score, 40 seconds beats 50, as
    // -40 > -50.
    return std::tuple(result.stars, result.score, -result.totalTime);
}

auto Merit(const EventData& event) {
    return std::tuple(event.endDate, Merit(event.bestLevelSequenceResult), event.lastKnownRankPercent);
}

}  // namespace

void LevelSequenceData::WriteJson(JsonWriter& json) const {
    StoredForm::Write(json, *this, {{"IsEmpty", IsEmpty()}});
}

LevelSequenceData PickBest(const LevelSequenceData& a, const LevelSequenceData& b) {
    return !b.IsEmpty() && (a.IsEmpty() || Merit(b) > Merit(a)) ? b : a;
}

bool PreferOtherCurrent(const EventData& a, const EventData& b) {
    return Merit(b) > Merit(a);
}

EventData MergeSameEvent(EventData a, const EventData& b) {
    // Fields not named here, such as the places and `completedMissions`, stay as `a` has them.
    a.bestLevelSequenceResult = PickBest(a.bestLevelSequenceResult, b.bestLevelSequenceResult);
    Merging::RaiseTo(a.lastKnownRankPercent, b.lastKnownRankPercent);
    a.isEventTutorialPassed |= b.isEventTutorialPassed;
    a.isEventScreenAnnounced |= b.isEventScreenAnnounced;
    a.isEndEventProcessed |= b.isEndEventProcessed;
    return a;
}

}  // namespace Tandwick
