/*
 * Holds a texture's pixels in memory, bottom row first, and notes which rows have changed. The
 * other constructors pass through the one that takes a file, so the size check there covers them
 * all. A bitmap is premultiplied and then goes through Write like any other block.
 */
#include "Engine/Graphics/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace Tandwick {
namespace {

std::size_t BytesPerPixel(Texture::Format format) {
    return format == Texture::Format::Rgba ? 4 : 1;
}

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain
            // division would give 100.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[pixel + 3] + 127) / 255);
        }
    }
    return pixels;
}

}  // namespace

Texture::Texture(int width, int height, Settings settings) : Texture({}, width, height, settings) {}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height, {.mipmapped = true}) {
    Write(0, 0, m_width, m_height, Premultiplied(bitmap.pixels));
}

Texture::Texture(std::filesystem::path file, int width, int height, Settings settings)
    : m_width(width), m_height(height), m_settings(settings), m_file(std::move(file)) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("A texture needs at least one pixel");
    }
}

Texture::~Texture() = default;

Rect Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t pixelBytes = BytesPerPixel(m_settings.format);
    const std::size_t rowBytes = width * pixelBytes;
    // Checked before anything is touched, so a refused block leaves the texture as it was.
    if (std::min({x, y, width, height}) < 0 || x + width > m_width || y + height > m_height ||
        pixels.size() != rowBytes * height) {
        throw std::out_of_range("The pixels do not fit the block, or the block the texture");
    }
    // The first write allocates the whole texture as zeros, which is transparent; later ones find
    // the size unchanged.
    m_pixels.resize(pixelBytes * m_width * m_height);
    for (int row = 0; row < height; ++row) {
        // Turns the rows over: for a block two rows high at y = 3, row 0 lands in texture row 4
        // and row 1 in row 3.
        const std::size_t start = (static_cast<std::size_t>(y + height - 1 - row) * m_width + x) * pixelBytes;
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes), m_pixels.data() + start);
    }
    // An end of 0 means no rows are pending, so the old start is ignored. Otherwise the range
    // grows to span both blocks: rows 2 to 3 and then row 10 give 2 up to, not including, 11.
    m_firstChangedRow = m_endChangedRow == 0 ? y : std::min(m_firstChangedRow, y);
    m_endChangedRow = std::max(m_endChangedRow, y + height);

    const Vec2 size(m_width, m_height);
    return Rect::FromCorner(Vec2(x, y) / size, Vec2(width, height) / size);
}

}  // namespace Tandwick
