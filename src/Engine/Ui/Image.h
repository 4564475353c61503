#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Graphic.h"

namespace Tandwick {

/// Auto slices a sprite that has a border, and stretches any other. WholeTiles stretches the tiles a little, so that
/// none is cut.
BOOST_DEFINE_ENUM_CLASS(ImageType, Auto, Simple, Sliced, Tiled, WholeTiles, Filled)
BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial)

/// Shows a sprite over its rectangle, or plain colour without one.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    ImageType type = ImageType::Auto;
    /// Fits a simple or filled image inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Scales the border of a sliced image and the tiles of a tiled one.
    float artScale = 1;

    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    /// Fills from the right, from the top or counter-clockwise.
    bool fillReversed = false;
    /// Where a radial fill starts, in degrees clockwise from the top.
    float fillStartAngle = 0;

    void SetFillAmount(float amount) { fillAmount = amount; }
    /// The sprite's size on a canvas, and a way to give the rectangle that size.
    Vec2 NativeSize() const;
    void SetNativeSize();

    void FillMesh(Mesh& mesh) override;

private:
    const Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

    Rect DrawnRect() const;
    Rect Uv() const { return sprite ? sprite->uv : Rect{Vec2(0), Vec2(1)}; }
    /// The size of an art pixel, in canvas units.
    float ArtPixel() const;
    void FillSliced(Mesh& mesh) const;
    void FillWholeTiles(Mesh& mesh) const;
    void FillStraight(Mesh& mesh) const;
    void FillRadial(Mesh& mesh) const;

    COMPONENT(Image, Graphic,
              (sprite, type, preserveAspect, artScale, fillMethod, fillAmount, fillReversed, fillStartAngle),
              (SetFillAmount, SetNativeSize))
};

}  // namespace Tandwick
