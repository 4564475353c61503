#pragma once

#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"
#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {

class LiveEventsManager;
class PlayerProgress;

/// The configured events, by name and id, in configuration order.
using EventNames = std::vector<std::pair<std::string, int>>;

/// Reads them from the events configuration as it is packaged.
EventNames LoadEventNames();

/// A dropdown of event names that starts on the first one and writes the chosen event's id to `eventId`.
void EventDropdown(IContainer& page, const EventNames& events, int& eventId);
/// A dropdown of the ranks that starts on `rank` and writes the chosen one to it.
void RankDropdown(IContainer& page, EventRankTypeId& rank);

/// A page on the events that the player takes part in. It finds the player's progress and the events' manager when
/// it is built, and reads the configured events' names with them.
class LiveEventPage : public ADebugMenu {
protected:
    virtual void ConstructPage(IContainer& page) = 0;

    /// The player may change, so the record is found afresh at each use.
    LiveEventData& PlayerEvents() const;

    PlayerProgress* m_player = nullptr;
    LiveEventsManager* m_manager = nullptr;
    EventNames m_events;

private:
    void Construct(IContainer& page) final;
};

/// "Set one minute to end" and "Set 10 sec. to end", handed the end that they set after the press.
void SetEndButtons(IContainer& page, const std::function<void(DateTime end)>& setEnd);
/// Moves the end of what runs now by the page's `hours` and `minutes`, either way, or sets it as `SetEndButtons` does.
void EndControls(IContainer& page, int& hours, int& minutes, const std::function<void(TimeSpan)>& shift,
                 const std::function<void(DateTime end)>& setEnd);

}  // namespace Tandwick
