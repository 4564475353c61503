/*
 * Turns the SVG files of each art folder into compressed texture pages and an index of the sprites
 * on them. PlanArt only groups the files and returns one job per folder; the work happens when a
 * job's bake function is called with its output folder. BakeFolder then renders the files, has
 * PackPages arrange the drawings, and writes each page with its mipmaps before the index that
 * names it.
 */
#include "Art/ArtBaker.h"

#include <fmt/format.h>
#include <zstd.h>

#include <boost/json.hpp>
#include <map>
#include <set>

#include "Art/Atlas.h"
#include "Files.h"

namespace Tandwick {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// Averages each of the four channels, rounded to nearest, two channels at a time. A channel's sum
// is at most 4 * 255 + 2 = 1022, which fits its 16 bits, so nothing carries into its neighbour.
// For the bytes 1, 2, 2 and 2 it is 7 + 2 = 9, and 9 >> 2 gives 2.
std::uint32_t Average(std::array<std::uint32_t, 4> pixels) {
    constexpr std::uint32_t kEveryOtherByte = 0x00ff00ff;
    constexpr std::uint32_t kRounding = 0x00020002;
    std::uint32_t even = kRounding;
    std::uint32_t odd = kRounding;
    for (const std::uint32_t pixel : pixels) {
        even += pixel & kEveryOtherByte;
        odd += pixel >> 8 & kEveryOtherByte;
    }
    // The masks also drop the two low bits that the shift moves from the upper channel into the
    // lower one.
    return (even >> 2 & kEveryOtherByte) | (odd >> 2 & kEveryOtherByte) << 8;
}

// Sides are rounded down but stay at least 1, so a width of 5 becomes 2 and the last column is
// left out. The clamps matter only for a side of 1, whose single row or column is then averaged
// with itself.
Pixels Halve(const Pixels& source) {
    Pixels half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, source.width - 1);
            half.At(x, y) = Average(
                {source.At(2 * x, 2 * y), source.At(right, 2 * y), source.At(2 * x, top), source.At(right, top)});
        }
    }
    return half;
}

/// Making mipmaps when a texture loads would cost a software renderer a tenth of a second at start-up.
std::vector<std::uint32_t> WithMipmaps(Pixels level) {
    std::vector<std::uint32_t> levels = level.values;
    // Ends after the level of one pixel. A 4 x 2 page is followed by 2 x 1 and 1 x 1, which makes
    // 8 + 2 + 1 = 11 pixels.
    while (level.values.size() > 1) {
        level = Halve(level);
        levels.insert(levels.end(), level.values.begin(), level.values.end());
    }
    return levels;
}

std::string Compress(const std::vector<std::uint32_t>& pixels) {
    const auto bytes = std::as_bytes(std::span(pixels));
    std::string compressed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size =
        ZSTD_compress(compressed.data(), compressed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT);
    // The result is either a size or an error code in the same integer, so it must be checked
    // before it is used as a length.
    if (ZSTD_isError(size)) {
        throw std::runtime_error(ZSTD_getErrorName(size));
    }
    compressed.resize(size);
    return compressed;
}

json::value Describe(const Page::Placement& placement) {
    const Drawing& drawing = *placement.drawing;
    return {{"name", drawing.name},
            {"rect", {placement.x, placement.y, drawing.pixels.width, drawing.pixels.height}},
            {"size", json::value_from(drawing.size)},
            {"pivot", json::value_from(drawing.pivot)},
            {"border", json::value_from(drawing.border)},
            {"pixelsPerUnit", drawing.pixelsPerUnit}};
}

std::vector<Drawing> RenderAll(const fs::path& art, std::span<const fs::path> files) {
    std::vector<Drawing> drawings;
    std::set<std::string> names;
    for (const fs::path& file : files) {
        // The name is the path below art without its extension: Test/Flag.svg gives "Test/Flag".
        for (Drawing& drawing : RenderSvg(file, file.lexically_relative(art).replace_extension().string())) {
            if (!names.insert(drawing.name).second) {
                throw std::runtime_error(fmt::format("{}: two sprites are called {}", file.string(), drawing.name));
            }
            drawings.push_back(std::move(drawing));
        }
    }
    return drawings;
}

void BakeFolder(const fs::path& art, std::span<const fs::path> files, const fs::path& output) {
    // The placements on the pages point into this vector, so it must outlive them.
    const std::vector<Drawing> drawings = RenderAll(art, files);
    json::array index;
    for (const Page& page : PackPages(drawings)) {
        // The index grows by one entry at the end of each round, so its size numbers the pages
        // from 0.
        const std::string file = fmt::format("{}.rgba.zst", index.size());
        WriteFile(output / file, Compress(WithMipmaps(page.pixels)));
        json::array sprites;
        for (const Page::Placement& placement : page.placements) {
            sprites.push_back(Describe(placement));
        }
        index.push_back({{"file", file},
                         {"width", page.pixels.width},
                         {"height", page.pixels.height},
                         {"repeats", page.repeats},
                         {"sprites", std::move(sprites)}});
    }
    WriteFile(output / "sprites.json", json::serialize(index));
}

}  // namespace

std::vector<Job> PlanArt(const fs::path& data) {
    const fs::path art = data / "art";
    std::map<fs::path, std::vector<fs::path>> folders;
    for (const fs::path& file : FindFiles(art, ".svg")) {
        folders[file.parent_path()].push_back(file);
    }

    std::vector<Job> jobs;
    for (const auto& [folder, files] : folders) {
        // The relative path of art to itself would be ".", so files directly in it get a job named
        // "art".
        jobs.push_back({.name = folder == art ? "art" : folder.lexically_relative(art).string(),
                        .inputs = files,
                        .bake = [art, files = files](const fs::path& output) { BakeFolder(art, files, output); }});
    }
    return jobs;
}

}  // namespace Tandwick
