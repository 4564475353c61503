/*
 * Builds the mesh of a sprite, or of a plain rectangle without one. FillMesh picks one way by
 * type, fill method and border. Simple and filled images cover DrawnRect, which can keep the
 * sprite's proportions, while sliced and tiled ones cover the whole LocalRect. ArtPixel reads the
 * sprite without a test, so the ways that use it are taken only when there is one.
 */
#include "Engine/Ui/Image.h"

namespace Tandwick {

REGISTER_COMPONENT(Image);

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

/// Where a ray from the middle of the unit square leaves it. The angle is in degrees clockwise from the top.
Vec2 EdgeOfUnitSquare(float angle) {
    // Dividing by the larger component puts the point on an edge: 0 degrees gives (0.5, 1), 45 the
    // corner (1, 1), and 90 gives (1, 0.5).
    const Vec2 direction = Direction(90 - angle);
    return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

Vec2 Image::NativeSize() const {
    // A sprite 200 wide with 50 pixels per unit becomes 400 wide.
    return sprite ? sprite->size * (kCanvasUnitsPerWorldUnit / sprite->pixelsPerUnit) : Vec2(0);
}

void Image::SetNativeSize() {
    if (sprite) {
        UiRect().SetSize(NativeSize());
    }
}

void Image::FillMesh(Mesh& mesh) {
    if (color.a <= 0 || LocalRect().IsEmpty()) {
        return;
    }
    // Filled works without a sprite. A tiled type without one, or slicing without a border, ends
    // in the last branch as one stretched rectangle.
    if (type == ImageType::Filled) {
        fillMethod == FillMethod::Radial ? FillRadial(mesh) : FillStraight(mesh);
    } else if (sprite && type == ImageType::Tiled) {
        mesh.AddTiled(*sprite, LocalRect(), ArtPixel(), color);
    } else if (sprite && type == ImageType::WholeTiles) {
        FillWholeTiles(mesh);
    } else if (sprite && type != ImageType::Simple && sprite->HasBorder()) {
        FillSliced(mesh);
    } else {
        mesh.AddRect(DrawnRect(), Uv(), color);
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = LocalRect();
    if (!preserveAspect || !sprite) {
        return rect;
    }
    // A 50 by 50 sprite in a 200 by 100 rectangle has scales 4 and 2, so it is drawn 100 by 100.
    // The pivot shares out the 100 left over: 0.5 leaves 50 on either side.
    const Vec2 scale = rect.Size() / sprite->size;
    const Vec2 size = sprite->size * std::min(scale.x, scale.y);
    return Rect::FromCorner(rect.min + (rect.Size() - size) * UiRect().Pivot(), size);
}

float Image::ArtPixel() const {
    return artScale * kCanvasUnitsPerWorldUnit / sprite->pixelsPerUnit;
}

void Image::FillSliced(Mesh& mesh) const {
    // A border that does not fit shrinks on both axes, which keeps round corners round.
    const Sprite::Border& border = sprite->border;
    // Borders of 20 and 20 in a width of 30 allow 0.75 per art pixel. An axis without borders
    // divides to infinity, which never wins the minimum.
    const Vec2 fitting = LocalRect().Size() / Vec2(border.left + border.right, border.bottom + border.top);
    mesh.AddSliced(*sprite, LocalRect(), std::min({ArtPixel(), fitting.x, fitting.y}), color);
}

void Image::FillWholeTiles(Mesh& mesh) const {
    const Rect rect = LocalRect();
    // With tiles of 100, a width of 270 takes 3 of 90, and a width of 40 still takes one.
    const Vec2i count = glm::max(glm::round(rect.Size() / (sprite->size * ArtPixel())), Vec2(1));
    const Vec2 tile = rect.Size() / Vec2(count);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            mesh.AddRect(Rect::FromCorner(rect.min + tile * Vec2(x, y), tile), Uv(), color);
        }
    }
}

void Image::FillStraight(Mesh& mesh) const {
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Rect shown{Vec2(0), Vec2(1)};
    if (fillReversed) {
        shown.min[axis] = 1 - Clamp01(fillAmount);
    } else {
        shown.max[axis] = Clamp01(fillAmount);
    }
    // Cuts the rectangle and the texture by the same fractions, so the sprite is uncovered and not
    // squeezed. Reversed at 0.3, the part from 0.7 to 1 shows.
    const auto partOf = [&](const Rect& whole) { return Rect{whole.PointAt(shown.min), whole.PointAt(shown.max)}; };
    if (!shown.IsEmpty()) {
        mesh.AddRect(partOf(DrawnRect()), partOf(Uv()), color);
    }
}

void Image::FillRadial(Mesh& mesh) const {
    const float sweep = 360 * Clamp01(fillAmount);
    // A reversed fill begins earlier instead of running backwards, so the triangles wind the same
    // way in both cases.
    const float start = fillReversed ? fillStartAngle - sweep : fillStartAngle;
    const float end = start + sweep;
    const Rect rect = DrawnRect();
    const auto add = [&](Vec2 fraction) {
        return mesh.AddVertex(
            {.position = Vec3(rect.PointAt(fraction), 0), .uv = Uv().PointAt(fraction), .color = color});
    };

    // A fan from the middle, with a spoke through each corner on the way.
    const Mesh::Index middle = add(Vec2(0.5f));
    Mesh::Index previous = add(EdgeOfUnitSquare(start));
    // The last corner at or before the start. From 0 degrees it is -45, so a full turn has spokes
    // at 45, 135, 225, 315 and 360.
    float corner = 45 + 90 * std::floor((start - 45) / 90);
    // Without the test of the sweep, an empty fill could still add a flat triangle.
    while (sweep > 0 && corner < end) {
        corner += 90;
        const Mesh::Index next = add(EdgeOfUnitSquare(std::min(corner, end)));
        mesh.AddTriangle(middle, std::exchange(previous, next), next);
    }
}

}  // namespace Tandwick
