#pragma once

#include <optional>
#include <string>

#include "Game/Events/EventsConfig.h"
#include "Game/GameProgress/Events/EventData.h"

namespace Tandwick {

/// Which event runs when. Time is cut into slots of equal length, which the events fill in the order of their ids,
/// round and round. It keeps no state: every answer follows from the config and the trusted clock.
class EventSchedule {
public:
    /// Whether an event may run in a slot. It may not while the calendar is showing the same levels.
    struct Validity {
        bool isValid = true;
        /// The event that stands in for it, or -1.
        int validEventId = -1;
        std::string levelPackNameForStartDate;
        std::string levelNamePackForEndDate;

        explicit operator bool() const { return isValid; }
    };

    /// An event whose slot is over.
    struct CompletedEvent {
        int eventId = 0;
        DateTime endDate;
    };

    explicit EventSchedule(const EventsConfig& config) : m_config(config) {}

    /// Whose slot holds the date, before any stand-in takes it.
    const EventConfig* GetEventByScheduleFor(DateTime date) const;
    Validity IsEventValid(const EventConfig& scheduledEvent, DateTime eventStart) const;

    /// The start of the slot that holds the present.
    DateTime GetStarDateBySchedule() const;
    /// Two hours into the next slot, when the boards turn.
    DateTime GetEventEndDate(DateTime startDate) const;

    /// The event that runs in today's slot.
    const EventConfig* GetScheduledEvent() const;
    /// The event that the player is in: the stored one, or else today's.
    const EventConfig* GetActiveConfig() const;

    /// The event of the slot before today's. None under an untrusted clock.
    std::optional<CompletedEvent> TryGetLatestCompletedScheduledEvent() const;
    bool IsLatestCompletedScheduledEvent(const std::optional<EventData>& eventData) const;

private:
    const EventConfig* GetEventRunningFrom(DateTime slotStart) const;
    int DayOfCycle(DateTime date) const;

    const EventsConfig& m_config;
};

}  // namespace Tandwick
