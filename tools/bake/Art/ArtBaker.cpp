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

std::string Compress(const Pixels& pixels) {
    const auto bytes = std::as_bytes(std::span(pixels.values));
    std::string compressed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size =
        ZSTD_compress(compressed.data(), compressed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT);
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
    const std::vector<Drawing> drawings = RenderAll(art, files);
    json::array index;
    for (const Page& page : PackPages(drawings)) {
        const std::string file = fmt::format("{}.rgba.zst", index.size());
        WriteFile(output / file, Compress(page.pixels));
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
        jobs.push_back({.name = folder == art ? "art" : folder.lexically_relative(art).string(),
                        .inputs = files,
                        .bake = [art, files = files](const fs::path& output) { BakeFolder(art, files, output); }});
    }
    return jobs;
}

}  // namespace Tandwick
