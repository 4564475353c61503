#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Graphics/Bitmap.h"

namespace Tandwick {

struct GpuTexture;

/// Pixels that triangles are painted with; (0, 0) is the bottom left corner and (1, 1) the top right.
/// A texture reaches the graphics device only when it is first drawn, so all of this works without one.
class Texture {
public:
    enum class Format {
        Rgba,   ///< Four bytes a pixel, the colour premultiplied by alpha.
        Alpha,  ///< One byte a pixel, drawn as white of that opacity.
    };

    struct Settings {
        Format format = Format::Rgba;
        bool repeats = false;
        bool mipmapped = false;
    };

    /// A transparent texture, to be filled with Write.
    Texture(int width, int height, Settings settings);
    explicit Texture(const Bitmap& bitmap);
    /// A baked picture. It is read when drawn, and the device drops it again when memory runs short.
    Texture(std::filesystem::path file, int width, int height, Settings settings);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const Settings& GetSettings() const { return m_settings; }

    /// Copies tightly packed rows, top row first, into the block whose bottom left pixel is (x, y).
    /// Returns the block's texture coordinates.
    Rect Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

private:
    friend class TextureCache;

    int m_width;
    int m_height;
    Settings m_settings;
    std::filesystem::path m_file;
    std::vector<std::uint8_t> m_pixels;  // bottom row first
    // The rows written since the device last saw the texture.
    mutable int m_firstChangedRow = 0;
    mutable int m_endChangedRow = 0;
    mutable std::shared_ptr<GpuTexture> m_gpu;
};

}  // namespace Tandwick
