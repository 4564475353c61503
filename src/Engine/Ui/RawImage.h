#pragma once

#include "Engine/Ui/Graphic.h"

namespace Tandwick {

/// Shows a texture that was made at run time, such as a render target or an avatar. Without one it draws nothing.
class RawImage final : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    Rect uv{Vec2(0), Vec2(1)};

    void FillMesh(Mesh& mesh) override;

private:
    const Texture* MainTexture() const override { return texture.get(); }

    COMPONENT(RawImage, Graphic, (uv))
};

}  // namespace Tandwick
