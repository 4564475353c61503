#pragma once

namespace Tandwick {

/// Tells the screens when to switch to the visuals of the month they show. A desktop loads a month quickly enough to
/// follow the scrolling.
struct VisualsContextConfig {
    bool switchInCollectionsOnEnable = false;
    bool switchInCollectionsOnScrolling = false;
    bool switchInCalendarOnScrolling = true;
    bool switchInCalendarOnEnter = true;
    bool switchInMainMenuOnEnter = true;
    bool switchInMainMenuOnScrolling = true;
};

}  // namespace Tandwick
