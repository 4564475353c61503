#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Support/EngineTest.h"

namespace Tandwick {

/// An EngineTest with the event bus, the storage, the player's progress, the embedded platform and a trusted clock
/// registered. Nobody plays until a test calls `PlayerProgress::SetPlayer`, or logs in as `PlayerTest` does.
class GameTest : public EngineTest {
protected:
    explicit GameTest(RuntimeSettings settings = {});

    /// Starts again on the same data folder, with those services only.
    void Relaunch();
    /// Sets the time of the device, the platform and the trusted clock.
    void SetDate(DateTime now) { Clocks().SetWall(now.ToTimePoint()); }

    /// The events of a type that are posted from now on.
    template <class Event>
    const std::vector<Event>& Collect() {
        const auto events = std::make_shared<std::vector<Event>>();
        m_collectors.Keep(EventBus::Subscribe<Event>([events](const Event& event) { events->push_back(event); }));
        return *events;
    }

private:
    Scope m_collectors;
};

}  // namespace Tandwick
