#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "Engine/Core/Color.h"

namespace Tandwick {

/// A picture in memory: four bytes a pixel in the order R, G, B, A, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());

    // These throw when they are not given a PNG.
    static Bitmap DecodePng(std::span<const std::uint8_t> bytes);
    static Bitmap LoadPng(const std::filesystem::path& file);

    /// Like screen positions, x and y count from the bottom left.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Tandwick
