#pragma once

#include "Engine/Text/Culture.h"

namespace Tandwick::LocalizedCulture {

/// The culture of the current language. The debug pseudo-languages have the invariant one.
const Culture& info();

}  // namespace Tandwick::LocalizedCulture
