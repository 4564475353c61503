#pragma once

#include "Engine/Ui/Layout/Layout.h"

namespace Tandwick {

/// Gives its object the width or the height that its text or its layout group prefers.
class ContentSizeFitter final : public LayoutController {
public:
    bool width = false;
    bool height = false;

    /// None on an axis that it leaves alone.
    std::optional<float> FittedSize(LayoutAxis axis) const;
    void Arrange(LayoutAxis axis) override;

    COMPONENT(ContentSizeFitter, LayoutController, (width, height))
};

BOOST_DEFINE_ENUM_CLASS(AspectMode, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

/// Keeps its object at a ratio of width to height.
class AspectFitter final : public LayoutController {
public:
    AspectMode mode = AspectMode::FitInParent;
    float ratio = 1;

    void Arrange(LayoutAxis axis) override;

    COMPONENT(AspectFitter, LayoutController, (mode, ratio))
};

}  // namespace Tandwick
