#pragma once

#include "Engine/Core/Rect.h"

/// The surface that the game is shown on, in pixels from its bottom-left corner. The host sets it.
namespace Tandwick::Screen {

inline constexpr Vec2i kDefaultSize{540, 1170};

Vec2 Size();
void SetSize(Vec2i pixels);

/// The part that nothing covers: all of it, unless the host says otherwise after setting the size.
Rect SafeArea();
void SetSafeArea(Rect area);

}  // namespace Tandwick::Screen
