#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// The assets that those who make content open most, for quick selection. Each is a path under data/.
struct ShortcutCollection {
    std::vector<std::string> shortcuts;

    RECORD(ShortcutCollection, (shortcuts))
};

}  // namespace Tandwick
