/*
 * Holds the widgets and the setup shared by live event debug pages. The dropdowns and sliders
 * write into variables owned by the caller and keep references to them, so those must outlive the
 * page's widgets.
 */
#include "Game/Debug/Pages/LiveEventPageParts.h"

#include "Engine/Data/Resources.h"
#include "Game/Events/EventsConfig.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"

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
            // If two events share a name, the first is taken. An unknown name leaves the id as it
            // was.
            const auto found = std::ranges::find(events, chosen, &EventNames::value_type::first);
            if (found != events.end()) {
                eventId = found->second;
            }
        });
}

void RankDropdown(IContainer& page, EventRankTypeId& rank) {
    page.Dropdown(rank).OnValueChanged([&rank](EventRankTypeId chosen) { rank = chosen; });
}

void LiveEventPage::Construct(IContainer& page) {
    m_player = &Services::Get<PlayerProgress>();
    m_manager = &Services::Get<LiveEventsManager>();
    // Services and events are set before ConstructPage, so that it can already use them.
    m_events = LoadEventNames();
    ConstructPage(page);
}

LiveEventData& LiveEventPage::PlayerEvents() const {
    // Needs Construct to have run, which sets `m_player`.
    return m_player->GetProgress().eventData;
}

void SetEndButtons(IContainer& page, const std::function<void(DateTime end)>& setEnd) {
    for (const auto& [title, left] : {std::pair{"Set one minute to end", TimeSpan::FromMinutes(1)},
                                      std::pair{"Set 10 sec. to end", TimeSpan::FromSeconds(10)}}) {
        // The end counts from the moment of the click: pressed at 12:00:00, the first button gives
        // 12:01:00. `setEnd` is copied, as the parameter is gone by then.
        ButtonAtNow(page, title, [setEnd, left](DateTime now) { setEnd(now + left); });
    }
}

void EndControls(IContainer& page, int& hours, int& minutes, const std::function<void(TimeSpan)>& shift,
                 const std::function<void(DateTime end)>& setEnd) {
    page.Label("Add/Reduce event duration");
    page.Label("Hours");
    // 168 hours are seven days; with the minutes at 60 the longest shift is 169 hours.
    SliderFor(page, hours, 0, 168).ShowValue(true);
    page.Label("Minutes");
    SliderFor(page, minutes, 0, 60).ShowValue(true);
    // Read at the click, so the sliders' latest values count: 2 and 30 make two and a half hours,
    // which "Reduce" passes on negated.
    const auto span = [&hours, &minutes] { return TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes); };
    page.Button("Add").OnClick([shift, span] { shift(span()); });
    page.Button("Reduce").OnClick([shift, span] { shift(-span()); });
    SetEndButtons(page, setEnd);
}

}  // namespace Tandwick
