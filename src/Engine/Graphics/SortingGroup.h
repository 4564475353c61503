#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Tandwick {

/// Sorts, culls and masks its object's tree as one picture. The renderers in it are sorted among themselves.
class SortingGroup final : public Renderer {
public:
    /// Multiplies the colours of all of them.
    Color color;

    void Draw(DrawList& list) override;
    void PrepareToDraw(const Camera* viewer) override;
    bool DrawsItsTree() const override { return true; }

    COMPONENT(SortingGroup, Renderer, (color))
};

}  // namespace Tandwick
