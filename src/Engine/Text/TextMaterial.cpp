/*
 * Rejects a text material whose outline and shadow would reach farther from a letter than the
 * distance field does.
 */
#include "Engine/Text/TextMaterial.h"

#include <fmt/format.h>

#include "Engine/Data/DataCheck.h"
#include "Engine/Text/DistanceField.h"
#include "Engine/Text/ShapedText.h"

namespace Tandwick {

REGISTER_ASSET(TextMaterial);

void TextMaterial::Validate() const {
    // Bold letters grow by kBoldEms as well, so that share is held back.
    constexpr float kMaxReach = DistanceField::kReachEms - ShapedText::kBoldEms;
    if (outlineWidth + shadowSoftness / 2 > kMaxReach) {
        throw DataError(fmt::format("the outline and half the softness may add up to {:.2f} at most", kMaxReach));
    }
}

}  // namespace Tandwick
