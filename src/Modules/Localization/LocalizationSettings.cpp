/*
 * Rejects settings without a data set id, which FileController needs to tell whether the cache
 * fits.
 */
#include "Modules/Localization/LocalizationSettings.h"

#include "Engine/Data/DataCheck.h"

namespace Tandwick {

REGISTER_ASSET(LocalizationSettings);

void LocalizationSettings::Validate() const {
    if (remoteLocalizationKey.empty()) {
        throw DataError("Please provide an ID for the localization file.");
    }
}

}  // namespace Tandwick
