/*
 * Turns a glyph's contour, given in ems, into a small image of signed distances. FromOutline sizes
 * the image and maps each edge to pixel coordinates. The whole outline feeds the winding counts,
 * which tell inside from outside, while only the pieces on the visible boundary feed the
 * distances. ToPixels joins the two, so both passes must be done before it runs.
 */
#include "Engine/Text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Tandwick {
namespace {

// The reach in pixels: 14 / 64 em at 64 pixels per em is 14.
constexpr float kReach = DistanceField::kReachEms * DistanceField::kPixelsPerEm;

using Edge = Font::Edge;

// Sums the edges that cross the point's horizontal line on one side of it, upward as 1 and
// downward as -1. Where two strokes overlap the sum is 2, which still counts as inside. Testing
// both ends with the same strict comparison makes a corner shared by two edges count once.
bool IsInside(Vec2 point, std::span<const Edge> outline) {
    int winding = 0;
    for (const auto& [from, to] : outline) {
        const bool rises = to.y > point.y;
        if (rises != (from.y > point.y) && rises == (Cross(to - from, point - from) > 0.0f)) {
            winding += rises ? 1 : -1;
        }
    }
    return winding != 0;
}

/// The fractions of an edge at which others cross or touch it, with 0 and 1, in order.
std::vector<float> FindCuts(const Edge& edge, std::span<const Edge> outline) {
    // Neighbouring edges meet at the ends, so cuts this close to 0 or 1 are dropped rather than
    // making slivers.
    constexpr float kMargin = 1e-3f;
    std::vector<float> cuts{0.0f, 1.0f};
    const Vec2 along = edge.to - edge.from;
    const float length = Length(along);
    for (const auto& [from, to] : outline) {
        // Tells on which side of this edge's line each end of the other lies. For an edge from
        // (0,0) to (4,0) and another from (1,-1) to (1,3), the sides are -4 and 12, the meeting is
        // a quarter along the other at (1,0), and the cut is 4 / 16 = 0.25.
        const float fromSide = along.x * (from.y - edge.from.y) - along.y * (from.x - edge.from.x);
        const float toSide = along.x * (to.y - edge.from.y) - along.y * (to.x - edge.from.x);
        // Equal sides mean a parallel edge or one without length; skipping them avoids a division
        // by zero here and in the cut below.
        if (fromSide * toSide <= 0.0f && fromSide != toSide) {
            const Vec2 meeting = LerpUnclamped(from, to, fromSide / (fromSide - toSide));
            const float cut = Dot(meeting - edge.from, along) / (length * length);
            if (cut > kMargin && cut < 1.0f - kMargin) {
                cuts.push_back(cut);
            }
        }
    }
    std::ranges::sort(cuts);
    return cuts;
}

/// Some fonts build a letter from overlapping strokes. The edges buried inside it would show as seams.
std::vector<Edge> WithoutBuriedEdges(std::span<const Edge> outline) {
    constexpr float kProbeEms = 2e-4f;
    std::vector<Edge> boundary;
    for (const Edge& edge : outline) {
        const Vec2 aside = Perpendicular(Normalized(edge.to - edge.from)) * kProbeEms;
        const std::vector<float> cuts = FindCuts(edge, outline);
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const Edge piece{Lerp(edge.from, edge.to, cuts[i - 1]), Lerp(edge.from, edge.to, cuts[i])};
            const Vec2 middle = (piece.from + piece.to) / 2.0f;
            // The piece runs between neighbouring cuts, so its middle speaks for the whole. It is
            // kept if either side is outside; with both sides inside it is buried.
            if (!IsInside(middle + aside, outline) || !IsInside(middle - aside, outline)) {
                boundary.push_back(piece);
            }
        }
    }
    return boundary;
}

/// Gathers, edge by edge, what each pixel needs to know. Pixel centres lie at whole coordinates.
class Grid {
public:
    // Distances start at the full reach, so a pixel that no edge comes near ends as 0 or 255.
    Grid(int width, int height)
        : m_width(width),
          m_height(height),
          m_squaredDistances(width * height, kReach * kReach),
          m_crossings(width * height) {}

    std::vector<std::uint8_t> ToPixels() const {
        std::vector<std::uint8_t> pixels(m_crossings.size());
        auto pixel = pixels.begin();
        // The grid has y up but the image starts with its top row, so rows are read from the
        // highest down.
        for (int y = m_height - 1; y >= 0; --y) {
            int winding = 0;
            for (int i = y * m_width; i < (y + 1) * m_width; ++i) {
                // Adding the changes from left to right gives the winding number at this pixel; it
                // starts at zero in each row.
                winding += m_crossings[i];
                // Runs from 0 to 1, which keeps the value below within a byte: 7 pixels inside
                // gives 128 + 63.75, stored as 191.
                const float distance = std::sqrt(m_squaredDistances[i]) / kReach;
                *pixel++ = static_cast<std::uint8_t>(128.0f + 127.5f * (winding != 0 ? distance : -distance));
            }
        }
        return pixels;
    }

    void MeasureDistances(Vec2 from, Vec2 to) {
        // An edge without length would divide by zero in the projector.
        if (from == to) {
            return;
        }
        // Only pixels within reach of the edge can get a smaller distance, so the loops keep to
        // its box widened by the reach and clipped to the grid.
        const int left = std::max(0, static_cast<int>(std::min(from.x, to.x) - kReach));
        const int right = std::min(m_width - 1, static_cast<int>(std::max(from.x, to.x) + kReach));
        const int bottom = std::max(0, static_cast<int>(std::min(from.y, to.y) - kReach));
        const int top = std::min(m_height - 1, static_cast<int>(std::max(from.y, to.y) + kReach));
        const Vec2 edge = to - from;
        // Divided by the squared length, so that a dot product gives the fraction along the edge.
        // For an edge of (4,0), a pixel 6 to the right gives 1.5, is held to 1 and lies 2 from the
        // end.
        const Vec2 projector = edge / glm::dot(edge, edge);
        for (int y = bottom; y <= top; ++y) {
            float* row = &m_squaredDistances[y * m_width];
            const float dy = static_cast<float>(y) - from.y;
            for (int x = left; x <= right; ++x) {
                const float dx = static_cast<float>(x) - from.x;
                const float along = std::min(std::max(dx * projector.x + dy * projector.y, 0.0f), 1.0f);
                const float awayX = dx - along * edge.x;
                const float awayY = dy - along * edge.y;
                row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
            }
        }
    }

    void CountCrossings(Vec2 from, Vec2 to) {
        // Takes rows from the lower end up to, but not including, the upper one. An edge from 2 to
        // 5 counts in rows 2, 3 and 4, and the next edge takes row 5. A level edge gets no row, so
        // the division below never sees zero height.
        const int first = static_cast<int>(std::ceil(std::min(from.y, to.y)));
        const int end = static_cast<int>(std::ceil(std::max(from.y, to.y)));
        for (int y = first; y < end; ++y) {
            const float x = std::lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
            // Marks the first pixel centre at or right of the crossing: 3.2 goes to pixel 4. The
            // index is not checked; the margin that FromOutline adds keeps it in the grid.
            m_crossings[y * m_width + static_cast<int>(std::ceil(x))] += to.y > from.y ? 1 : -1;
        }
    }

private:
    int m_width;
    int m_height;
    std::vector<float> m_squaredDistances;
    // How much the winding number changes on reaching each pixel from the left.
    std::vector<int> m_crossings;
};

}  // namespace

DistanceField DistanceField::FromOutline(std::span<const Font::Edge> outline) {
    if (outline.empty()) {
        return {};
    }
    Vec2 low = outline.front().from;
    Vec2 high = low;
    // Contours are closed, so each start is also another edge's end and the ends alone give the
    // bounds.
    for (const Font::Edge& edge : outline) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    // From here the bounds are in whole pixels, with room for the reach. An outline from 0.1 to
    // 0.6 em wide spans 6.4 to 38.4, which becomes -8 to 53, a width of 61.
    low = glm::floor(low * kPixelsPerEm - kReach);
    high = glm::ceil(high * kPixelsPerEm + kReach);

    DistanceField field{.width = static_cast<int>(high.x - low.x),
                        .height = static_cast<int>(high.y - low.y),
                        .origin = low / kPixelsPerEm};
    Grid grid(field.width, field.height);
    // The first pixel's centre lies half a pixel in from the corner and becomes (0,0). With a
    // corner at -8, a point at 0.1 em lands at 6.4 + 7.5 = 13.9.
    const auto toGrid = [firstCentre = low + 0.5f](Vec2 point) { return point * kPixelsPerEm - firstCentre; };
    // Buried edges must be counted too: only closed contours bring the winding back to zero at the
    // end of a row.
    for (const Font::Edge& edge : outline) {
        grid.CountCrossings(toGrid(edge.from), toGrid(edge.to));
    }
    for (const Font::Edge& edge : WithoutBuriedEdges(outline)) {
        grid.MeasureDistances(toGrid(edge.from), toGrid(edge.to));
    }
    field.pixels = grid.ToPixels();
    return field;
}

}  // namespace Tandwick
