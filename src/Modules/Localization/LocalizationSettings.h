#pragma once

#include <string>

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// data/configs/Localization/Settings.json.
struct LocalizationSettings {
    /// The data set that this build expects. A cache that holds another is ignored.
    std::string remoteLocalizationKey;

    void Validate() const;

    RECORD(LocalizationSettings, (remoteLocalizationKey))
};

}  // namespace Tandwick
