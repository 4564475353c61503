#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Graphics/Renderer.h"

namespace Tandwick {

/// Finds the renderers that are sorted together and submits them in order.
class RenderQueue {
public:
    /// Those that a camera sees in the open scenes, or without a camera the overlays.
    static RenderQueue ForView(const Camera* camera);
    /// Those that belong to a renderer which draws its tree.
    static RenderQueue ForTreeOf(const Renderer& owner);

    RenderQueue(RenderQueue&& other) noexcept = default;
    RenderQueue& operator=(RenderQueue&&) = delete;
    /// Gives its lists back to be used again, so that a steady frame allocates nothing.
    ~RenderQueue();

    void Submit(DrawList& list) const;

private:
    struct Entry {
        Renderer* renderer;
        int layer;
        /// The sum of the local z above it, which tilting the whole tree does not change.
        float depth;
        /// Its place in the hierarchy, which orders those that sort alike.
        std::uint32_t order;
    };

    RenderQueue();

    void Collect(const SceneObject& object, float depth, bool hasOtherOwner);
    bool Accepts(const Renderer& renderer) const;
    void Sort();
    void ApplyMasks(DrawList& list, Masking masking) const;

    const Camera* m_camera = nullptr;
    const Renderer* m_owner = nullptr;
    std::vector<Entry> m_entries;
    std::vector<Renderer*> m_masks;
};

}  // namespace Tandwick
