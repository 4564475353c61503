#pragma once

#include "Engine/Core/Math.h"

/// Copies of a vector with one coordinate replaced, added or dropped.
namespace Tandwick {

inline Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}

template <class Vector>
Vector WithX(Vector v, float x) {
    v.x = x;
    return v;
}

template <class Vector>
Vector WithY(Vector v, float y) {
    v.y = y;
    return v;
}

template <class Vector>
Vec3 WithZ(Vector v, float z) {
    return {v.x, v.y, z};
}

}  // namespace Tandwick
