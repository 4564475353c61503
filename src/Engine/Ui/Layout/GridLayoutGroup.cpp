/*
 * Measures and places children in equal cells. Measure and Place both take their counts from
 * CellCounts, so the room asked for matches the cells used.
 */
#include "Engine/Ui/Layout/GridLayoutGroup.h"

namespace Tandwick {

REGISTER_COMPONENT(GridLayoutGroup);

namespace {

/// Keeps a column that fits exactly from being lost to rounding.
constexpr float kFitTolerance = 0.01f;

}  // namespace

Vec2i GridLayoutGroup::CellCounts(int childCount) const {
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110, or 3 columns.
    const int fitting = columns > 0 ? columns : FloorToInt((Room(kHorizontal) + spacing.x + kFitTolerance) / pitch);
    const int used = std::max(std::min(fitting, childCount), 1);
    // Rounds up, so 7 children in 3 columns take 3 rows. No children give one column and no rows.
    return {used, (childCount + used - 1) / used};
}

float GridLayoutGroup::Extent(int cellCount, LayoutAxis axis) const {
    return std::max(static_cast<float>(cellCount) * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0f);
}

LayoutRequest GridLayoutGroup::Measure(LayoutAxis axis) const {
    const int childCount = static_cast<int>(Members().size());
    if (axis == kHorizontal && columns <= 0) {
        // Free columns can shrink to one or spread into a single row. The height has no such
        // range, as it follows from the settled width.
        return {Extent(1, axis) + padding.Total(axis), Extent(childCount, axis) + padding.Total(axis)};
    }
    const float size = Extent(CellCounts(childCount)[axis], axis) + padding.Total(axis);
    return {size, size};
}

std::vector<LayoutGroup::Slot> GridLayoutGroup::Place(LayoutAxis axis) const {
    const std::vector<RectTransform*> children = Members();
    const Vec2i counts = CellCounts(static_cast<int>(children.size()));
    const float start = AlignedStart(axis, Extent(counts[axis], axis));

    std::vector<Slot> slots;
    for (int i = 0; i < std::ssize(children); ++i) {
        // In 3 columns, child 4 gets column 1 of row 1.
        const Vec2 cell(i % counts.x, i / counts.x);
        slots.push_back({children[i], start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis], true});
    }
    return slots;
}

}  // namespace Tandwick
