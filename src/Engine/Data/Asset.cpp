/*
 * Throws the error for using an empty asset, naming its type.
 */
#include "Engine/Data/Asset.h"

#include "Engine/Core/TypeName.h"

namespace Tandwick {

void ThrowEmptyAsset(const std::type_info& type) {
    throw std::logic_error("Used an empty Asset<" + TypeName(type) + ">");
}

}  // namespace Tandwick
