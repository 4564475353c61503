#pragma once

#include "Engine/Graphics/Texture.h"

namespace Tandwick {

/// A texture that a camera draws into. It starts out transparent.
class RenderTarget final : public Texture {
public:
    RenderTarget(int width, int height) : Texture(width, height, Settings{}) {}

    Bitmap ReadPixels() const;
};

}  // namespace Tandwick
