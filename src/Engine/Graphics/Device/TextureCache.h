#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tandwick {

class Texture;

/// A texture's copy on the device.
struct GpuTexture {
    /// Zero once the device has dropped it.
    unsigned name = 0;
    std::size_t bytes = 0;
    bool canReload = false;
    /// The largest mipmap levels of a baked texture that were left on the disk.
    int skippedLevels = 0;
    std::int64_t lastUse = 0;
};

/// Copies textures to the device when they are drawn, and drops those that died or are crowded out.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Binds an up-to-date copy and returns its name.
    unsigned Bind(const Texture& texture);
    /// Baked textures leave out this many of their largest mipmap levels, as far as they have levels to spare. Those
    /// already on the device are read again, at the new size, when next drawn.
    void SetSkippedLevels(int levels) { m_skippedLevels = std::max(levels, 0); }
    /// Drops baked textures that the frame did not draw, the longest unused first, until `budget` bytes are enough.
    void EndFrame(std::size_t budget);
    /// Drops the copies of textures that no longer exist.
    void DropOrphans();
    std::size_t ResidentBytes() const;

private:
    void Create(const Texture& texture);

    std::vector<std::shared_ptr<GpuTexture>> m_resident;
    std::int64_t m_frame = 0;
    int m_skippedLevels = 0;
};

}  // namespace Tandwick
