/*
 * Keeps GL copies of textures within a byte budget. Bind() is the way in: it makes a copy if there
 * is none, sends the rows that changed and stamps the copy with the current frame. Create() evicts
 * before it allocates, then streams a baked file or uploads pixels from memory. Each copy is
 * shared by its texture and m_resident, and a name of zero tells both that it is gone. EndFrame()
 * belongs after the last draw of a frame, because the frame number protects what was just drawn.
 */
#include "Engine/Graphics/Device/TextureCache.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <bit>

#include "Engine/Core/Memory.h"
#include "Engine/Data/Files.h"
#include "Engine/Graphics/Texture.h"

namespace Tandwick {
namespace {

/// The baker pads sprites for this many levels, the full size included.
constexpr int kAtlasLevels = 4;

bool IsAlpha(const Texture& texture) {
    return texture.GetSettings().format == Texture::Format::Alpha;
}

std::size_t RowBytes(const Texture& texture) {
    return static_cast<std::size_t>(texture.Width()) * (IsAlpha(texture) ? 1 : 4);
}

// Counts down to a single pixel: 256 by 64 gives a bit width of 9, for the levels 256, 128 and so
// on to 1.
int AllLevels(const Texture& texture) {
    return std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())));
}

int LevelsInUse(const Texture& texture) {
    const Texture::Settings& settings = texture.GetSettings();
    if (!settings.mipmapped) {
        return 1;
    }
    return settings.repeats ? AllLevels(texture) : std::min(AllLevels(texture), kAtlasLevels);
}

Vec2i SizeOf(const Texture& texture, int level) {
    return glm::max(Vec2i(texture.Width(), texture.Height()) >> level, 1);
}

/// Of the first `levels` together.
std::size_t BytesOf(const Texture& texture, int levels) {
    std::size_t pixels = 0;
    for (int level = 0; level < levels; ++level) {
        const Vec2i size = SizeOf(texture, level);
        pixels += static_cast<std::size_t>(size.x) * size.y;
    }
    return pixels * (IsAlpha(texture) ? 1 : 4);
}

/// The mipmap levels of a texture that the device holds: the largest is `first`.
struct Levels {
    int first = 0;
    int count = 1;
};

// At least one level stays: of four, skipping 1 gives {1, 3} and skipping 9 gives {3, 1}. Textures
// without a file keep their full size, since UploadRows() fills level 0 and derives the others
// from it.
Levels LevelsOnDevice(const Texture& texture, bool isBaked, int skipped) {
    const int count = LevelsInUse(texture);
    const int first = isBaked ? std::min(skipped, count - 1) : 0;
    return {first, count - first};
}

// Subtracts two sums that both start at the largest level. For a 256 by 64 sprite in RGBA with {1,
// 3}, that is 21760 - 16384 = 5376 pixels, or 21504 bytes.
std::size_t BytesOf(const Texture& texture, Levels levels) {
    return BytesOf(texture, levels.first + levels.count) - BytesOf(texture, levels.first);
}

using Decompression = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

/// Fills `out` from `in`; returns false when the stream fails or ends first.
bool Inflate(ZSTD_DCtx& context, ZSTD_inBuffer& in, ZSTD_outBuffer out) {
    // The caller's `in` keeps its position from one call to the next, while `out` is a copy. A
    // round that neither reads nor writes a byte would repeat for ever, so it counts as the end of
    // the input.
    while (out.pos < out.size) {
        const std::size_t before = in.pos + out.pos;
        if (ZSTD_isError(ZSTD_decompressStream(&context, &out, &in)) || in.pos + out.pos == before) {
            return false;
        }
    }
    return true;
}

/// Decompresses a baked texture's levels straight to the device, a band of rows at a time, so that the whole picture
/// is never held in memory. The file holds every level, largest first; those before `levels.first` are passed over.
void UploadBakedLevels(const Texture& texture, const std::filesystem::path& file, Levels levels) {
    constexpr std::size_t kBandBytes = 1 << 20;
    const std::string compressed = ReadFile(file);
    const Decompression context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer in{compressed.data(), compressed.size(), 0};
    std::vector<std::uint8_t> band(kBandBytes);

    bool isWhole = context != nullptr;
    // The stream cannot be entered midway, so skipped levels are decompressed as well and
    // overwritten in the band.
    for (std::size_t left = BytesOf(texture, levels.first); isWhole && left > 0;) {
        const std::size_t bytes = std::min(left, band.size());
        isWhole = Inflate(*context, in, {band.data(), bytes, 0});
        left -= bytes;
    }
    for (int index = 0; isWhole && index < levels.count; ++index) {
        const Vec2i size = SizeOf(texture, levels.first + index);
        const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
        // Rows of a level 1024 wide take 4096 bytes, so 256 of them fit into a band. A row longer
        // than the band makes it grow to hold that one row.
        const int bandRows = static_cast<int>(std::max<std::size_t>(1, band.size() / rowBytes));
        band.resize(std::max(band.size(), rowBytes));
        for (int row = 0; isWhole && row < size.y; row += bandRows) {
            const int rows = std::min(bandRows, size.y - row);
            isWhole = Inflate(*context, in, {band.data(), rows * rowBytes, 0});
            // The device counts its levels from 0, whatever was skipped in the file.
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, row, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        }
    }
    if (!isWhole) {
        throw std::runtime_error(fmt::format("The texture {} is damaged", file.string()));
    }
}

void UploadRows(const Texture& texture, const std::vector<std::uint8_t>& pixels, int first, int end) {
    // The rows have no padding, but GL expects them to start at multiples of 4 bytes by default,
    // which one-byte pixels miss at a width of 5, for example.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), end - first, IsAlpha(texture) ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data() + first * RowBytes(texture));
    if (texture.GetSettings().mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// Works on the bound texture. glTexStorage2D fixes the size and the number of levels for good, so
// a different number of skipped levels takes a new texture name.
void Allocate(const Texture& texture, Levels levels) {
    const Texture::Settings& settings = texture.GetSettings();
    const Vec2i size = SizeOf(texture, levels.first);
    glTexStorage2D(GL_TEXTURE_2D, levels.count, IsAlpha(texture) ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Shaders read the single channel as (a, a, a, a), which is white premultiplied by its alpha.
    if (IsAlpha(texture)) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& texture : m_resident) {
        glDeleteTextures(1, &texture->name);
    }
}

unsigned TextureCache::Bind(const Texture& texture) {
    // The comparison uses the clamped number. A texture with one level stays at 0 however many are
    // to be skipped, and comparing with m_skippedLevels itself would reload it at every call.
    if (texture.m_gpu && texture.m_gpu->canReload &&
        texture.m_gpu->skippedLevels != LevelsOnDevice(texture, true, m_skippedLevels).first) {
        Drop(*texture.m_gpu);
    }
    if (!texture.m_gpu || texture.m_gpu->name == 0) {
        Create(texture);
    }
    glBindTexture(GL_TEXTURE_2D, texture.m_gpu->name);
    if (texture.m_endChangedRow > 0) {
        UploadRows(texture, texture.m_pixels, texture.m_firstChangedRow, texture.m_endChangedRow);
        texture.m_endChangedRow = 0;
    }
    texture.m_gpu->lastUse = m_frame;
    return texture.m_gpu->name;
}

void TextureCache::Create(const Texture& texture) {
    const bool isBaked = !texture.m_file.empty();
    const Levels levels = LevelsOnDevice(texture, isBaked, m_skippedLevels);
    const std::size_t bytes = BytesOf(texture, levels);
    // Comes before the new copy enters m_resident, so that old bytes are released first and the
    // newcomer cannot be chosen for eviction.
    MakeRoom(bytes);

    texture.m_gpu = m_resident.emplace_back(
        std::make_shared<GpuTexture>(GpuTexture{.bytes = bytes, .canReload = isBaked, .skippedLevels = levels.first}));
    glGenTextures(1, &texture.m_gpu->name);
    glBindTexture(GL_TEXTURE_2D, texture.m_gpu->name);
    Allocate(texture, levels);
    if (isBaked) {
        try {
            UploadBakedLevels(texture, texture.m_file, levels);
        } catch (...) {
            // Sets the name back to zero, so that the next Bind() tries again instead of using a
            // half-filled texture.
            Drop(*texture.m_gpu);
            throw;
        }
    } else if (texture.m_pixels.size() == BytesOf(texture, 1)) {
        UploadRows(texture, texture.m_pixels, 0, texture.Height());
    } else {
        // Without a full picture in memory the copy starts out zeroed, as fresh GL storage has
        // undefined contents.
        UploadRows(texture, std::vector<std::uint8_t>(BytesOf(texture, 1)), 0, texture.Height());
    }
    texture.m_endChangedRow = 0;
    m_peakBytes = std::max(m_peakBytes, ResidentBytes());
}

// Orphans go first, so that their bytes do not cost a living texture its place. The frame number
// rises only after MakeRoom(), which therefore still spares what this frame drew.
void TextureCache::EndFrame() {
    DropOrphans();
    MakeRoom(0);
    ++m_frame;
    m_peakBytes = ResidentBytes();
}

void TextureCache::MakeRoom(std::size_t incoming) {
    std::size_t bytes = ResidentBytes() + incoming;
    if (bytes <= m_budget) {
        return;
    }
    std::ranges::sort(m_resident, {}, [](const auto& texture) { return texture->lastUse; });
    // With a budget of 100, 90 resident and 30 incoming, the longest unused go until at least 20
    // are freed. Drop() leaves the entries in place, since erasing them here would upset the loop.
    for (const auto& texture : m_resident) {
        if (bytes > m_budget && texture->name != 0 && texture->canReload && texture->lastUse < m_frame) {
            bytes -= texture->bytes;
            Drop(*texture);
        }
    }
    ForgetDropped();
}

void TextureCache::DropOrphans() {
    for (const auto& texture : m_resident) {
        // A count of one means that only m_resident holds the copy: its texture is gone or has
        // been given a newer one.
        if (texture.use_count() == 1) {
            Drop(*texture);
        }
    }
    ForgetDropped();
}

// The entry can stay listed until ForgetDropped(), so a second call has to do nothing, or its
// bytes would count twice.
void TextureCache::Drop(GpuTexture& texture) {
    if (texture.name == 0) {
        return;
    }
    glDeleteTextures(1, &texture.name);
    texture.name = 0;
    m_droppedBytes += texture.bytes;
}

void TextureCache::ForgetDropped() {
    // The device's copies lie among the process's own memory, where the allocator keeps what is freed for reuse. They
    // are the largest blocks that it frees, and a screen's textures seldom fit into the holes that another's left.
    constexpr std::size_t kReturnedAfterBytes = 4 << 20;
    std::erase_if(m_resident, [](const auto& texture) { return texture->name == 0; });
    if (m_droppedBytes >= kReturnedAfterBytes) {
        m_droppedBytes = 0;
        ReturnFreedMemory();
    }
}

std::size_t TextureCache::ResidentBytes() const {
    std::size_t bytes = 0;
    for (const auto& texture : m_resident) {
        bytes += texture->name != 0 ? texture->bytes : 0;
    }
    return bytes;
}

}  // namespace Tandwick
