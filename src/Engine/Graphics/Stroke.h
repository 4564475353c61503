#pragma once

#include <boost/describe/enum.hpp>
#include <span>

#include "Engine/Core/Curve.h"
#include "Engine/Graphics/Mesh.h"

namespace Tandwick {

enum class LineTextureMode {
    Stretch,  ///< The texture covers the line once.
    Tile,     ///< The texture repeats with every unit of length.
};
BOOST_DESCRIBE_ENUM(LineTextureMode, Stretch, Tile)

/// How a line through some points looks. The curve and the gradient run along it and are sampled at its points.
struct Stroke {
    float width = 0.1f;
    /// Multiplies the width, unless it is empty.
    Curve widthCurve;
    Gradient color;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    bool roundCaps = false;
    bool loop = false;

    /// Adds a strip in the xy plane whose edges fade over `pixelSize`. Its u runs along it and its v across; the
    /// vertices' data is the distance along it, v, the share of the length, and the width.
    void AddTo(Mesh& mesh, std::span<const Vec3> points, float pixelSize) const;
};

}  // namespace Tandwick
