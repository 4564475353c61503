#pragma once

#include <span>

#include "Art/Drawing.h"

namespace Tandwick {

/// One texture and the drawings on it.
struct Page {
    struct Placement {
        const Drawing* drawing;
        int x;
        int y;
    };

    Pixels pixels;
    bool repeats = false;
    std::vector<Placement> placements;
};

/// Packs small drawings onto shared pages. Large ones and those that tile get a page each.
std::vector<Page> PackPages(std::span<const Drawing> drawings);

}  // namespace Tandwick
