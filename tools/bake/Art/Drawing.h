#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tandwick {

/// Premultiplied pixels with the bytes R, G, B, A, bottom row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> values;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), values(width * height) {}

    std::uint32_t& At(int x, int y) { return values[y * width + x]; }
    std::uint32_t At(int x, int y) const { return values[y * width + x]; }
};

/// One sprite, rendered, with what its data-* attributes say.
struct Drawing {
    std::string name;
    std::array<double, 2> size{};
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> border{};
    double pixelsPerUnit = 100;
    bool tiles = false;
    Pixels pixels;
};

/// Renders an SVG file: one drawing called `name`, or for a sheet one called `name`/id for each of its symbols.
std::vector<Drawing> RenderSvg(const std::filesystem::path& file, const std::string& name);

}  // namespace Tandwick
