/*
 * Looks the culture up anew on each call, by the current language's id.
 */
#include "Game/MoreLocalization/LocalizedCulture.h"

#include "Modules/Localization/Localization.h"

namespace Tandwick::LocalizedCulture {

const Culture& info() {
    return Culture::ForLanguage(Localization::language().id);
}

}  // namespace Tandwick::LocalizedCulture
