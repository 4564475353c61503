#pragma once

#include "Engine/Ui/Layout/LayoutGroup.h"

namespace Tandwick {

/// Gives children cells of one size, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// With zero, as many as fit.
    int columns = 0;

    LayoutRequest Measure(LayoutAxis axis) const override;

private:
    /// The columns and rows that so many children take up.
    Vec2i CellCounts(int childCount) const;
    float Extent(int cellCount, LayoutAxis axis) const;
    std::vector<Slot> Place(LayoutAxis axis) const override;

    COMPONENT(GridLayoutGroup, LayoutGroup, (cellSize, spacing, columns))
};

}  // namespace Tandwick
