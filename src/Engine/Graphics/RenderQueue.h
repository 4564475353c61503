#pragma once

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

    void Submit(DrawList& list) const;

private:
    struct Entry {
        Renderer* renderer;
        int layer;
        /// The sum of the local z above it, which tilting the whole tree does not change.
        float depth;
    };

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
