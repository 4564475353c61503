#pragma once

#include <utility>

#include "Engine/Core/Runtime.h"

namespace Tandwick {

/// Tells a component when to make something that only shows: at once in a runtime that draws every frame, otherwise
/// in its OnPrepareDraw before the next picture.
class Unshown {
public:
    /// In the frame's work: whether to make it now. If not, the next picture is owed it.
    bool ShowsNow() {
        if (Runtime::Settings().drawsEveryFrame) {
            return true;
        }
        m_owed = true;
        return false;
    }
    /// In OnPrepareDraw: whether the picture is owed it, which it is no longer.
    bool Owed() { return std::exchange(m_owed, false); }

private:
    bool m_owed = false;
};

}  // namespace Tandwick
