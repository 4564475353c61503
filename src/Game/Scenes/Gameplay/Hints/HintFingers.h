#pragma once

#include "Game/Levels/HintLevelRecord.h"

namespace Tandwick {

/// Makes a hint's touches on the screen, as a player would, in whatever level is open. For tools and tests.
class HintFingers {
public:
    /// If the level is already past the hint's first action, all of them are put off by as much.
    explicit HintFingers(HintLevelRecord hint);

    /// To be called before every frame: makes the touches that are due by the level's next step.
    void Advance();

private:
    /// How often to press a button now, for the steps from the cursor on at which it was pressed.
    int TakePresses(const std::vector<int>& steps, std::size_t& cursor, int step) const;

    HintLevelRecord m_hint;
    int m_delay = 0;
    // The next entry of each list of the hint.
    std::size_t m_inputEvents = 0;
    std::size_t m_gravitySwitches = 0;
    std::size_t m_attractorToggles = 0;
};

}  // namespace Tandwick
