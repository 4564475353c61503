#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Core/Color.h"

namespace Tandwick {

/// A picture in memory: four bytes a pixel in the order R, G, B, A, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// Throws when the file is missing or is not a PNG.
    static Bitmap LoadPng(const std::filesystem::path& file);

    /// Like screen positions, x and y count from the bottom left.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Tandwick
