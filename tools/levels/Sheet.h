#pragma once

#include <span>
#include <string>

#include "Engine/Graphics/Bitmap.h"

namespace Tandwick {

class Stage;

/// A level as it starts, under its name, with the way that its hint takes the candy and where it touches.
Bitmap DrawLevel(Stage& stage, const std::string& name, int width);

/// Lays pictures of one size out in rows.
Bitmap JoinPictures(std::span<const Bitmap> pictures, int columns);

}  // namespace Tandwick
