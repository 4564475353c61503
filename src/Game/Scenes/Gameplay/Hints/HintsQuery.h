#pragma once

#include <span>

#include "Game/Levels/HintLevelRecord.h"

namespace Tandwick {

/// Finds the input events of a step in a hint. Steps asked in order need no search.
class HintsQuery {
public:
    explicit HintsQuery(HintLevelRecord hint) : m_hint(std::move(hint)) {}

    const HintLevelRecord& hint() const { return m_hint; }
    std::span<const HintLevelRecord::InputEvent> GetEventsForStep(int step);

private:
    HintLevelRecord m_hint;
    /// The first event after those that were given last.
    std::size_t m_cachedIndex = 0;
};

}  // namespace Tandwick
