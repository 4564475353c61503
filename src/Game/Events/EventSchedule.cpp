#include "Game/Events/EventSchedule.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

constexpr int kStandInIdOffset = 11;
constexpr int kEndHour = 2;

}  // namespace

const EventConfig* EventSchedule::GetEventByScheduleFor(DateTime date) const {
    // With 12 events of 3 days, days 0 to 2 give id 1 and day 35 gives 35 / 3 + 1 = 12.
    return m_config.GetConfig(DayOfCycle(date) / m_config.eventDaysDuration() + 1);
}

EventSchedule::Validity EventSchedule::IsEventValid(const EventConfig& scheduledEvent, DateTime eventStart) const {
    const auto& calendar = Services::Get<LevelPackRegistry>();
    const std::string& startPack = calendar.GetLevelPack(eventStart).packName;
    const std::string& endPack = calendar.GetLevelPack(eventStart.AddDays(m_config.eventDaysDuration())).packName;
    if (scheduledEvent.packName != startPack && scheduledEvent.packName != endPack) {
        return {true, -1, startPack, endPack};
    }
    // The sum wraps round the cycle, as ids count from 1. With 12 events, event 1 gets 12, while
    // event 5 gets 16 - 12 = 4.
    const int standIn = scheduledEvent.eventId + kStandInIdOffset;
    return {false, standIn > m_config.eventsInCycle() ? standIn - m_config.eventsInCycle() : standIn, startPack,
            endPack};
}

DateTime EventSchedule::GetStarDateBySchedule() const {
    const DateTime today = Services::Get<ProtectedTime>().UtcNow().Date();
    // Steps back by the days already spent in the slot: on day 7 of the cycle, with slots of 3
    // days, 7 % 3 = 1, so it began yesterday.
    return today.AddDays(-(DayOfCycle(today) % m_config.eventDaysDuration()));
}

DateTime EventSchedule::GetEventEndDate(DateTime startDate) const {
    return startDate.Date().AddDays(m_config.eventDaysDuration()).AddHours(kEndHour);
}

const EventConfig* EventSchedule::GetScheduledEvent() const {
    return GetEventRunningFrom(GetStarDateBySchedule());
}

const EventConfig* EventSchedule::GetActiveConfig() const {
    const LiveEventData& stored = Services::Get<PlayerProgress>().GetProgress().eventData;
    return stored.HasData() ? m_config.GetConfig(stored.current->eventId) : GetScheduledEvent();
}

std::optional<EventSchedule::CompletedEvent> EventSchedule::TryGetLatestCompletedScheduledEvent() const {
    if (!Services::Get<ProtectedTime>().isProtected()) {
        return std::nullopt;
    }
    const DateTime start = GetStarDateBySchedule().AddDays(-m_config.eventDaysDuration());
    const EventConfig* event = GetEventRunningFrom(start);
    return event ? std::optional(CompletedEvent{event->eventId, GetEventEndDate(start)}) : std::nullopt;
}

bool EventSchedule::IsLatestCompletedScheduledEvent(const std::optional<EventData>& eventData) const {
    const auto latest = TryGetLatestCompletedScheduledEvent();
    // The id alone would not do, because the same event returns every cycle; the end date tells
    // the rounds apart.
    return eventData && latest && latest->eventId == eventData->eventId && latest->endDate == eventData->endDate;
}

// The clash is always tested from the slot's start, so that a slot holds one event whichever day it is asked about.
const EventConfig* EventSchedule::GetEventRunningFrom(DateTime slotStart) const {
    const EventConfig* event = GetEventByScheduleFor(slotStart);
    if (!event) {
        return nullptr;
    }
    const Validity validity = IsEventValid(*event, slotStart);
    return validity ? event : m_config.GetConfig(validity.validEventId);
}

int EventSchedule::DayOfCycle(DateTime date) const {
    const int cycle = m_config.cycleDays();
    // The remainder of a negative number is negative in C++, so the cycle is added and the
    // remainder taken again. In a cycle of 36 days, the day before the start gives -1, then 35.
    // The cycle must not be 0, which would divide by zero.
    return ((date - m_config.StartDate()).Days() % cycle + cycle) % cycle;
}

}  // namespace Tandwick
