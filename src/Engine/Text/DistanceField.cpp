#include "Engine/Text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Tandwick {
namespace {

constexpr float kReach = DistanceField::kReachEms * DistanceField::kPixelsPerEm;

/// Gathers, edge by edge, what each pixel needs to know. Pixel centres lie at whole coordinates.
class Grid {
public:
    Grid(int width, int height)
        : m_width(width),
          m_height(height),
          m_squaredDistances(width * height, kReach * kReach),
          m_crossings(width * height) {}

    void AddEdge(Vec2 from, Vec2 to) {
        if (from != to) {
            MeasureDistances(from, to);
            CountCrossings(from, to);
        }
    }

    std::vector<std::uint8_t> ToPixels() const {
        std::vector<std::uint8_t> pixels(m_crossings.size());
        auto pixel = pixels.begin();
        for (int y = m_height - 1; y >= 0; --y) {
            int winding = 0;
            for (int i = y * m_width; i < (y + 1) * m_width; ++i) {
                winding += m_crossings[i];
                const float distance = std::sqrt(m_squaredDistances[i]) / kReach;
                *pixel++ = static_cast<std::uint8_t>(128.0f + 127.5f * (winding != 0 ? distance : -distance));
            }
        }
        return pixels;
    }

private:
    void MeasureDistances(Vec2 from, Vec2 to) {
        const int left = std::max(0, static_cast<int>(std::min(from.x, to.x) - kReach));
        const int right = std::min(m_width - 1, static_cast<int>(std::max(from.x, to.x) + kReach));
        const int bottom = std::max(0, static_cast<int>(std::min(from.y, to.y) - kReach));
        const int top = std::min(m_height - 1, static_cast<int>(std::max(from.y, to.y) + kReach));
        const Vec2 edge = to - from;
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
        const int first = static_cast<int>(std::ceil(std::min(from.y, to.y)));
        const int end = static_cast<int>(std::ceil(std::max(from.y, to.y)));
        for (int y = first; y < end; ++y) {
            const float x = std::lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
            m_crossings[y * m_width + static_cast<int>(std::ceil(x))] += to.y > from.y ? 1 : -1;
        }
    }

    int m_width;
    int m_height;
    std::vector<float> m_squaredDistances;
    std::vector<int> m_crossings;
};

}  // namespace

DistanceField DistanceField::FromOutline(std::span<const Font::Edge> outline) {
    if (outline.empty()) {
        return {};
    }
    Vec2 low = outline.front().from;
    Vec2 high = low;
    for (const Font::Edge& edge : outline) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    low = glm::floor(low * kPixelsPerEm - kReach);
    high = glm::ceil(high * kPixelsPerEm + kReach);

    DistanceField field{.width = static_cast<int>(high.x - low.x),
                        .height = static_cast<int>(high.y - low.y),
                        .origin = low / kPixelsPerEm};
    Grid grid(field.width, field.height);
    const Vec2 firstCentre = low + 0.5f;
    for (const Font::Edge& edge : outline) {
        grid.AddEdge(edge.from * kPixelsPerEm - firstCentre, edge.to * kPixelsPerEm - firstCentre);
    }
    field.pixels = grid.ToPixels();
    return field;
}

}  // namespace Tandwick
