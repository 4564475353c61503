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
    /// Beyond this many bytes, baked textures that the frame has not drawn leave the device, the longest unused first.
    /// It holds whenever a texture comes in, so the textures of a screen that has gone make room for the next one's
    /// rather than adding to them. Only what a single frame draws can go over it.
    void SetBudget(std::size_t bytes) { m_budget = bytes; }
    /// Keeps to the budget, and begins the next frame.
    void EndFrame();
    /// Drops the copies of textures that no longer exist.
    void DropOrphans();
    std::size_t ResidentBytes() const;
    /// The most bytes that were on the device at once since the frame began.
    std::size_t PeakBytes() const { return m_peakBytes; }

private:
    void Create(const Texture& texture);
    /// Drops baked textures that the frame has not drawn until `incoming` more bytes fit into the budget.
    void MakeRoom(std::size_t incoming);
    void Drop(GpuTexture& texture);
    /// Forgets dropped copies, and once they add up to enough, has the process give their memory back to the system.
    void ForgetDropped();

    std::vector<std::shared_ptr<GpuTexture>> m_resident;
    std::int64_t m_frame = 0;
    int m_skippedLevels = 0;
    std::size_t m_budget = SIZE_MAX;
    std::size_t m_droppedBytes = 0;
    std::size_t m_peakBytes = 0;
};

}  // namespace Tandwick
