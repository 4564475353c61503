#include "Game/Debug/Pages/LiveEventPageParts.h"

#include "Engine/Data/Resources.h"
#include "Game/Events/EventsConfig.h"

namespace Tandwick {

EventNames LoadEventNames() {
    EventNames names;
    for (const EventConfig& event : Resources::Load<EventsConfig>("EventsConfig")->eventsData()) {
        names.emplace_back(event.eventName, event.eventId);
    }
    return names;
}

void EventDropdown(IContainer& page, const EventNames& events, int& eventId) {
    std::vector<std::string> names;
    for (const auto& [name, id] : events) {
        names.push_back(name);
    }
    page.Dropdown(names.empty() ? std::string() : names.front(), names)
        .OnValueChanged([&events, &eventId](const std::string& chosen) {
            const auto found = std::ranges::find(events, chosen, &EventNames::value_type::first);
            if (found != events.end()) {
                eventId = found->second;
            }
        });
}

void RankDropdown(IContainer& page, EventRankTypeId& rank) {
    page.Dropdown(rank).OnValueChanged([&rank](EventRankTypeId chosen) { rank = chosen; });
}

}  // namespace Tandwick
