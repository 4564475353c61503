/*
 * Converts pictures between PNG bytes and rows of 8-bit RGBA, and reads or writes single pixels.
 * Rows are stored top first while callers count y from the bottom, so pixel access goes through
 * one offset calculation that checks and flips the coordinates. Loading and saving files only move
 * bytes around the in-memory decoder and encoder, and a picture that libpng rejects ends in an
 * exception with its message.
 */
#include "Engine/Graphics/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Engine/Data/Files.h"

namespace Tandwick {
namespace {

constexpr int kChannels = 4;

// In a 4 x 3 bitmap, (1, 0) lies in the last stored row: (2 * 4 + 1) * 4 = byte 36. The cast makes
// the product a size_t, so a large picture does not overflow int.
std::size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside {} x {}", x, y, bitmap.width, bitmap.height));
    }
    return (static_cast<std::size_t>(bitmap.height - 1 - y) * bitmap.width + x) * kChannels;
}

std::array<std::uint8_t, kChannels> BytesOf(Color color) {
    const auto toByte = [](float value) {
        // Clamping comes first, so that the rounded result fits a byte: 0.5 becomes 127.5 and then
        // 128, and 1.7 becomes 255.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height) {
    pixels.resize(static_cast<std::size_t>(width) * height * kChannels);
    const auto bytes = BytesOf(fill);
    for (std::size_t offset = 0; offset < pixels.size(); offset += kChannels) {
        std::ranges::copy(bytes, &pixels[offset]);
    }
}

Bitmap Bitmap::DecodePng(std::span<const std::uint8_t> bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // Set between the two calls, this makes libpng convert what the PNG holds, such as a
        // palette or greys, to four 8-bit channels.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
            return bitmap;
        }
    }
    throw std::runtime_error(fmt::format("Cannot decode a PNG: {}", image.message));
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    return DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

Color Bitmap::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &pixels[OffsetOf(*this, x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    std::ranges::copy(BytesOf(color), &pixels[OffsetOf(*this, x, y)]);
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. The write replaces it with the number of bytes used, and only
    // those are returned.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", image.message));
    }
    return {bytes.data(), bytes.data() + size};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> bytes = EncodePng();
    WriteFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace Tandwick
