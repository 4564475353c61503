#pragma once

#include "Modules/SafeArea/ASafeArea.h"

namespace Tandwick {

/// Stretches its object over its parent, less the safe area's insets.
class SafeAreaContainer final : public ASafeArea {
private:
    void Prepare() override;
    void UpdateAnchors(const SafeAreaOffsets& offsets) override;

    COMPONENT(SafeAreaContainer, ASafeArea, ())
};

}  // namespace Tandwick
