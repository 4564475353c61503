/*
 * Returns the events of one step as a span into the stored hint, which must be sorted by step, and
 * remembers where it stopped.
 */
#include "Game/Scenes/Gameplay/Hints/HintsQuery.h"

namespace Tandwick {

std::span<const HintLevelRecord::InputEvent> HintsQuery::GetEventsForStep(int step) {
    const auto& events = m_hint.inputEvents;
    const auto isEarlier = [step](const auto& event) { return event.simulationStep < step; };

    auto first = events.begin() + m_cachedIndex;
    // With events at steps 3, 3 and 7, asking for 3 leaves the index at 2. Asking for 4 needs no
    // search and gives an empty span; asking for 3 again finds an event before the index that
    // isn't earlier, and searches.
    if ((first != events.end() && isEarlier(*first)) || (first != events.begin() && !isEarlier(first[-1]))) {
        first = std::ranges::partition_point(events, isEarlier);
    }
    const auto last = std::find_if(first, events.end(), [step](auto& event) { return event.simulationStep != step; });
    m_cachedIndex = last - events.begin();
    return {first, last};
}

}  // namespace Tandwick
