/*
 * Arranges drawings on texture pages. PackPages gives tiling and very large drawings a page each,
 * sorts the rest by height, and calls FillPage until none is waiting. Pages hold pointers to the
 * drawings, so the caller must keep these alive and in place.
 */
#include "Art/Atlas.h"

#include <algorithm>
#include <cmath>

namespace Tandwick {
namespace {

constexpr int kPageSide = 2048;
// Must stay well below kPageSide: a side of 1536 needs a cell of 1544, which fits an empty page. A
// drawing whose cell did not fit would wait forever in PackPages.
constexpr int kLargestSharedSide = 1536;
constexpr int kLargestSharedArea = 768 * 768;
// Cells lie on this grid, and their edges are drawn outwards, so that neighbours stay apart in three mipmap levels.
constexpr int kGrid = 8;
constexpr int kPadding = kGrid / 2;

// Adds the padding on both sides and rounds up to the grid: 80 becomes 88, and 9 becomes 24.
int CellSide(int side) {
    return (side + 2 * kPadding + kGrid - 1) / kGrid * kGrid;
}

bool NeedsOwnPage(const Drawing& drawing) {
    const Pixels& pixels = drawing.pixels;
    return drawing.tiles || std::max(pixels.width, pixels.height) > kLargestSharedSide ||
           pixels.width * pixels.height > kLargestSharedArea;
}

/// About as wide as the page will be tall.
int PageWidthFor(std::span<const Drawing* const> drawings) {
    double area = 0;
    int widest = 0;
    for (const Drawing* drawing : drawings) {
        area += CellSide(drawing->pixels.width) * CellSide(drawing->pixels.height);
        widest = std::max(widest, CellSide(drawing->pixels.width));
    }
    constexpr double kWaste = 1.25;
    // Three drawings of 80 x 80 have cells of 7744 pixels each; the root of 1.25 times their sum
    // is 170, which gives a width of 184. The lower bound guarantees that the widest cell fits.
    return std::clamp(CellSide(static_cast<int>(std::sqrt(area * kWaste))), widest, kPageSide);
}

void PaintCell(const Page::Placement& placement, Pixels& page) {
    const Pixels& source = placement.drawing->pixels;
    // Covers the whole cell, including what rounding added: a width of 9 gets 4 columns on its
    // left and 11 on its right, all copies of the nearest edge pixel.
    for (int y = -kPadding; y < CellSide(source.height) - kPadding; ++y) {
        for (int x = -kPadding; x < CellSide(source.width) - kPadding; ++x) {
            page.At(placement.x + x, placement.y + y) =
                source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
        }
    }
}

/// Drops each drawing onto the lowest stretch of the skyline. Those that do not fit stay in `waiting`.
Page FillPage(std::vector<const Drawing*>& waiting) {
    const int width = PageWidthFor(waiting);
    // The height filled so far in each grid column.
    std::vector<int> skyline(width / kGrid);
    Page page;
    std::vector<const Drawing*> left;
    for (const Drawing* drawing : waiting) {
        const int columns = CellSide(drawing->pixels.width) / kGrid;
        auto best = skyline.begin();
        int bottom = kPageSide;
        for (auto column = skyline.begin(); skyline.end() - column >= columns; ++column) {
            // A cell rests on the highest column below it. The strict comparison keeps the
            // leftmost of equally low places.
            if (const int height = *std::max_element(column, column + columns); height < bottom) {
                best = column;
                bottom = height;
            }
        }
        const int top = bottom + CellSide(drawing->pixels.height);
        if (top > kPageSide) {
            left.push_back(drawing);
            continue;
        }
        // Gaps below the cell are closed off too, and are not filled later.
        std::fill_n(best, columns, top);
        const int x = static_cast<int>(best - skyline.begin()) * kGrid;
        page.placements.push_back({drawing, x + kPadding, bottom + kPadding});
    }
    waiting = std::move(left);

    page.pixels = Pixels(width, std::ranges::max(skyline));
    for (const Page::Placement& placement : page.placements) {
        PaintCell(placement, page.pixels);
    }
    return page;
}

}  // namespace

std::vector<Page> PackPages(std::span<const Drawing> drawings) {
    std::vector<Page> pages;
    std::vector<const Drawing*> waiting;
    for (const Drawing& drawing : drawings) {
        if (NeedsOwnPage(drawing)) {
            pages.push_back({drawing.pixels, drawing.tiles, {{&drawing, 0, 0}}});
        } else {
            waiting.push_back(&drawing);
        }
    }
    // Tallest first wastes less space under the skyline, and the stable sort keeps drawings of
    // equal height in their given order.
    std::ranges::stable_sort(waiting, std::greater{}, [](const Drawing* drawing) { return drawing->pixels.height; });
    while (!waiting.empty()) {
        pages.push_back(FillPage(waiting));
    }
    return pages;
}

}  // namespace Tandwick
