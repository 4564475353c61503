#include "Engine/Text/DistanceField.h"

#include <gtest/gtest.h>

namespace Tandwick {
namespace {

/// A box from `left` to `right`; with the two swapped it runs the other way round, as a hole does.
void AddBox(std::vector<Font::Edge>& outline, float left, float right, float halfHeight) {
    const std::array corners{Vec2(left, -halfHeight), Vec2(left, halfHeight), Vec2(right, halfHeight),
                             Vec2(right, -halfHeight)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        outline.push_back({corners[i], corners[(i + 1) % corners.size()]});
    }
}

/// In ems, positive inside, on the x axis.
float DistanceAt(const DistanceField& field, float x) {
    const int column = FloorToInt((x - field.origin.x) * DistanceField::kPixelsPerEm);
    return (field.pixels[field.height / 2 * field.width + column] / 127.5f - 1.0f) * DistanceField::kReachEms;
}

TEST(DistanceField, IsPositiveInsideAndNegativeInAHole) {
    std::vector<Font::Edge> ring;
    AddBox(ring, 0.0f, 1.0f, 0.5f);
    AddBox(ring, 0.75f, 0.25f, 0.25f);
    const DistanceField field = DistanceField::FromOutline(ring);

    EXPECT_NEAR(DistanceAt(field, -0.1f), -0.1f, 0.01f);
    EXPECT_NEAR(DistanceAt(field, 0.125f), 0.125f, 0.01f);
    EXPECT_NEAR(DistanceAt(field, 0.5f), -DistanceField::kReachEms, 0.01f);
}

TEST(DistanceField, OverlappingStrokesLeaveNoSeam) {
    std::vector<Font::Edge> strokes;
    AddBox(strokes, 0.0f, 0.5f, 0.5f);
    AddBox(strokes, 0.25f, 1.0f, 0.125f);

    EXPECT_NEAR(DistanceAt(DistanceField::FromOutline(strokes), 0.5f), 0.125f, 0.01f);
}

}  // namespace
}  // namespace Tandwick
